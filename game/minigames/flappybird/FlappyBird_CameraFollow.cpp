/*
 * Eases the camera's y towards the target's on each physics step, then clamps it to the band.
 */
#include "game/minigames/flappybird/FlappyBird_CameraFollow.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void FlappyBird_CameraFollow::OnFixedUpdate() {
  if (!target) return;
  engine::Vec3 position = transform().position();
  // `yVelocity` carries the speed over from step to step, so resetting it would make the motion
  // jerk. Infinity leaves the speed uncapped.
  const float y = engine::math::SmoothDamp(position.y, target->position().y, yVelocity, ySmoothTime,
                                           std::numeric_limits<float>::infinity(),
                                           static_cast<float>(world().clock().deltaTime()));
  position.y = engine::math::Clamp(y, cameraYClamp.x, cameraYClamp.y);
  transform().SetPosition(position);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
