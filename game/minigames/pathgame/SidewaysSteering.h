#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
class Camera;
class Collider;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames {

class PathLetterGame;

// Steers a path game's player sideways while a finger is held (UI or not): the steered object
// moves along its parent's y axis towards the finger's point as seen from the object itself
// along its own x axis, so a finger held still to one side brings it part of the way.
class SidewaysSteering : public engine::Component {
 public:
  // Lower and upper limit of the sideways target.
  engine::Vec2 ClamedDistance{-2.5f, 2.5f};
  float smoothTime = 0.1f;
  // Its own x axis along its parent's y axis, which points sideways.
  engine::Ref<engine::Transform> targetomove;
  engine::Ref<PathLetterGame> levelManager;
  engine::Ref<engine::Camera> mainCamera;

  // Run time.
  engine::Vec3 newPos;
  float refVelocity = 0;
  float castDistance = 0;

  void OnStart() override;
  void OnUpdate() override;

  // The player touched a letter (`other` is its collider): praise, collect, sparkle, and it goes.
  void CollidedWithLetter(engine::Collider& other);
};

}  // namespace com::Orblin::Verdanta::MiniGames
