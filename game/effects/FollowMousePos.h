#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"

// A 2D body that chases the pointer while it is held and stops as soon as it is released.
class FollowMousePos : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  float moveSpeed = 100;

  engine::Ref<engine::Rigidbody2D> rb;
  engine::Vec3 mousePos;
  engine::Vec2 dir;

  void OnStart() override;
  void OnUpdate() override;
};
