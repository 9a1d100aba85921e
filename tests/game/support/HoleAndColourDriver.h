#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/testing/World.h"
#include "game/minigames/holeandcolour/HoleMovement.h"
#include "game/minigames/holeandcolour/HoleVSColor_LevelManger.h"

namespace quillora::test {

// Drags the hole of a running hole and colour scene with one finger held down: each frame the
// finger moves towards where the hole should go, then rests while the ground gives way.
class HoleAndColourDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Tovik::HoleVSColor_LevelManger;
  using Mover = com::Orblin::Verdanta::MiniGames::Tovik::HoleMovement;

  explicit HoleAndColourDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  Mover& mover() const { return *harness_.world().FindObjectOfType<Mover>(); }
  engine::Vec3 HoleAt() const { return mover().holeCenter->position(); }

  // A finger down in the middle of the screen, clear of the UI.
  void Press() {
    finger_ = {640, 400};
    harness_.PointerDown(finger_);
    harness_.RunFrames(1);
    // How far the hole goes for a pixel of finger, measured once.
    const engine::Vec3 before = HoleAt();
    Slide({20, 20});
    const engine::Vec3 moved = HoleAt() - before;
    perPixel_ = {std::max(1e-4f, std::abs(moved.x) / 20), std::max(1e-4f, std::abs(moved.z) / 20)};
  }
  void Lift() {
    harness_.PointerUp(finger_);
    harness_.RunFrames(1);
  }
  void Slide(engine::Vec2 by) {
    finger_ += by;
    harness_.PointerMove(finger_);
    harness_.RunFrames(1);
  }

  // Slides the finger until the hole is within `near` of `target` on the ground; false when it
  // never gets there (a limit of the hole's area, or ten seconds).
  bool MoveHoleTo(const engine::Vec3& target, float near = 0.05f) {
    for (int frame = 0; frame < 600; ++frame) {
      const engine::Vec3 off = target - HoleAt();
      if (engine::Vec2{off.x, off.z}.Magnitude() < near) return true;
      constexpr float kMostPixels = 30;
      Slide({std::clamp(off.x / perPixel_.x, -kMostPixels, kMostPixels),
             std::clamp(off.z / perPixel_.y, -kMostPixels, kMostPixels)});
    }
    return false;
  }

  // Holds the hole under a carrier until it has fallen through; false when it stays.
  bool Swallow(engine::Transform& carrier) {
    const engine::Ref<engine::Object> held(&carrier.object());
    if (!MoveHoleTo(carrier.position())) return false;
    return harness_.RunUntil([&] { return !held; }, 3);
  }

  // Swallows every carrier still on the ground, nearest to the hole first.
  bool PlayWord() {
    Press();
    while (!manager().won()) {
      std::vector<engine::Transform*> left;
      for (const auto& point : manager().points)
        if (point && point->object().activeInHierarchy()) left.push_back(point.get());
      if (left.empty()) break;
      const engine::Vec3 hole = HoleAt();
      std::sort(left.begin(), left.end(), [&](auto* a, auto* b) {
        return (a->position() - hole).SqrMagnitude() < (b->position() - hole).SqrMagnitude();
      });
      if (!Swallow(*left.front())) {
        Lift();
        return false;
      }
    }
    Lift();
    return manager().won();
  }

 private:
  engine::testing::World& harness_;
  engine::Vec2 finger_;
  engine::Vec2 perPixel_{0.01f, 0.01f};
};

}  // namespace quillora::test
