#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"

namespace MinigamesDemo {

// A sparkle drifting about inside a circle round its parent's origin, turning, its alpha going
// with time; when it fades out it reappears somewhere else.
class Flare : public engine::Component {
 public:
  float maxPositionRadiusVectorLength = 500;
  float minMovementDuration = 3;
  float maxMovementDuration = 6;
  float minMovementSpeed = 50;
  float maxMovementSpeed = 250;
  // Degrees per second about the view axis.
  float rotationSpeed = 30;
  engine::Curve alphaOverLifeTime = engine::Curve::Constant(1);

  void OnStart() override;
  void OnUpdate() override;

  engine::Vec2 place() const;

 private:
  void JumpSomewhere();
  void SetPlace(engine::Vec2 place);
  void SetAlpha(float alpha);

  float phaseShift_ = 0;
  engine::Vec2 direction_;
  float speed_ = 0;
  double movementLeft_ = 0;
};

}  // namespace MinigamesDemo
