/*
 * At start, records the gap to the target, then closes a share of the remaining distance to that
 * gap each frame.
 */
#include "game/effects/CameraFollow.h"

#include "engine/core/World.h"

void CameraFollow::OnStart() {
  if (target) offset = transform().position() - target->position();
}

void CameraFollow::OnLateUpdate() {
  if (!target) return;
  const engine::Vec3 wanted = target->position() + engine::Vec3{0, -kDrop, 0} + offset;
  // At 60 frames a second this is about 0.17, so a sixth of the remaining distance closes per
  // frame.
  const float t = static_cast<float>(world().clock().deltaTime()) * kSharpness;
  transform().SetPosition(engine::Vec3::Lerp(transform().position(), wanted, t));
}
