#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
class Camera;
class LineRenderer;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class BoyDrawPath_LevelManager;
class LineFollower;

// The path input: a touch that begins on the boy starts a path at his feet, moves add the floor
// points under the finger, and the release sends him walking.
class LineDrawer : public engine::Component {
 public:
  // Authored.
  engine::Ref<LineFollower> lineFollower;
  // Shows the path; the walker reads its points.
  engine::Ref<engine::LineRenderer> lineRenderer;
  bool draw = false;
  engine::Ref<engine::Camera> mainCamera;
  // Bit n for layer n: the floor a path point must lie on, and the boy a path must start on.
  int targetLayer = 0;
  int playerLayer = 0;
  float drawThreshold = 0.1f;
  engine::Ref<engine::Transform> startPoint;

  // Run time.
  engine::Vec3 lastPos;
  int positionsCount = 0;
  bool touchBegan = false;
  engine::Ref<BoyDrawPath_LevelManager> levelManager;

  void OnStart() override;
  void OnUpdate() override;

  void TouchPressed(engine::Vec2 pos);
  void UpdateLine(const engine::Vec3& pos);
  void TouchRelease();
  // Clears the path and lets the child draw again.
  void AllowToReDraw();

 private:
  bool OverUi(engine::Vec2 screen) const;
  // The first hit of a camera ray through `screen` on `layers`, within 100 units.
  bool RayHit(engine::Vec2 screen, int layers, engine::Vec3& point) const;
  void TouchMoved(engine::Vec2 pos);
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
