/*
 * Adds a small turn to the element's local rotation each frame.
 */
#include "game/effects/UIRotateConstant.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"

void UIRotateConstant::OnUpdate() {
  if (!rectTransform) return;
  engine::Transform& spun = rectTransform->transform();
  // Scaling by frame time keeps the speed steady: at 10, a frame of 0.02 s adds 0.2 degrees.
  const float degrees = speed * static_cast<float>(world().clock().deltaTime());
  spun.SetLocalRotation(spun.localRotation() *
                        engine::Quat::AngleAxis(degrees, engine::Vec3::Forward()));
}
