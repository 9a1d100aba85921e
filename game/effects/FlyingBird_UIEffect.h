#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RectTransform.h"

// A picture that flies between random points of an area, turning towards where it goes.
class FlyingBird_UIEffect : public engine::Component {
 public:
  // Draws allowed for one target: an area too small for the threshold cannot hold the loop.
  static constexpr int kMaxTargetDraws = 64;

  engine::Ref<engine::RectTransform> rectFlyIn;
  float speed = 1;
  float rotateSpeed = 1;
  float minumemDistanceThreshold = 150;

  engine::Ref<engine::RectTransform> myRect;
  engine::Vec2 randompoint;
  engine::Quat endRotation;
  float angle = 0;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void ChooseTarget();
  engine::Vec2 DrawPoint() const;
  void Fly(float delta);
  void Turn(float delta);

  bool warned_ = false;
};
