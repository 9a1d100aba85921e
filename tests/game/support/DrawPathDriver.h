#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/minigames/drawpath/BoyDrawPath_LevelManager.h"
#include "game/minigames/drawpath/LineDrawer.h"
#include "game/minigames/drawpath/LineFollower.h"

namespace quillora::test {

// Draws paths for the boy of a running draw path scene: a finger down on him, moved over the
// floor through the points asked for, and lifted.
class DrawPathDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Tovik::BoyDrawPath_LevelManager;
  using Drawer = com::Orblin::Verdanta::MiniGames::Tovik::LineDrawer;
  using Walker = com::Orblin::Verdanta::MiniGames::Tovik::LineFollower;

  explicit DrawPathDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  static Drawer& drawer() { return *manager().lineDrawer; }
  static Walker& boy() { return *drawer().lineFollower; }

  static engine::Vec2 ScreenPoint(const engine::Vec3& world) {
    const engine::Vec3 screen = drawer().mainCamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // The middle of the boy, where a finger lands on him.
  static engine::Vec2 OnBoy() {
    return ScreenPoint(boy().transform().position() + engine::Vec3{0, 0.6f, 0});
  }
  // The floor under a world point.
  static engine::Vec3 Floor(const engine::Vec3& point) {
    return {point.x, drawer().startPoint->position().y, point.z};
  }

  // Runs until a path may be drawn.
  bool WaitForDrawing() const {
    return harness_.RunUntil([] { return Manager::instance && drawer().draw && !boy().enabled(); },
                             10);
  }

  // A finger down at `from`, moved through the floor points `stops` in steps of about `step`
  // units, and lifted at the last one.
  void Stroke(engine::Vec2 from, const std::vector<engine::Vec3>& stops, float step = 0.25f) const {
    harness_.PointerDown(from);
    harness_.RunFrames(1);
    engine::Vec3 at = Floor(boy().transform().position());
    engine::Vec2 finger = from;
    for (const engine::Vec3& stop : stops) {
      const engine::Vec3 to = Floor(stop);
      const int steps = std::max(1, static_cast<int>((to - at).Magnitude() / step));
      for (int i = 1; i <= steps; ++i) {
        finger = ScreenPoint(engine::Vec3::Lerp(at, to, static_cast<float>(i) / steps));
        harness_.PointerMove(finger);
        harness_.RunFrames(1);
      }
      at = to;
    }
    harness_.PointerUp(finger);
    harness_.RunFrames(1);
  }
  void DrawPath(const std::vector<engine::Vec3>& stops) const { Stroke(OnBoy(), stops); }

  // Runs until the walk is over: the boy stopped and drawing is allowed, or the game ended.
  bool Walk() const {
    return harness_.RunUntil(
        [] { return !Manager::instance || !boy().enabled() || !manager().isPlaying; }, 30);
  }

  // The placed letters not collected yet, in word order.
  static std::vector<engine::Vec3> LettersLeft() {
    std::vector<engine::Vec3> left;
    for (const auto& point : manager().points) {
      if (!point || point->childCount() == 0) continue;
      const engine::Object& letter = point->GetChild(0)->object();
      const auto* trigger = letter.GetComponent<engine::Collider>();
      if (letter.activeSelf() && trigger && trigger->enabled()) left.push_back(point->position());
    }
    return left;
  }

  // One path through every letter left, walked to its end or to the win.
  bool PlayWord() const {
    if (!WaitForDrawing()) return false;
    DrawPath(LettersLeft());
    return Walk() && !manager().isPlaying;
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
