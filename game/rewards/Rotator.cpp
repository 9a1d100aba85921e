/*
 * Scales each turn by the frame's time, so the speed does not depend on frame rate.
 */
#include "game/rewards/Rotator.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace MinigamesDemo {

void Rotator::OnUpdate() {
  transform().Rotate({0, 0, rotationSpeed * static_cast<float>(world().clock().deltaTime())});
}

}  // namespace MinigamesDemo
