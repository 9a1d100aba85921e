/*
 * Passes trigger contacts tagged "collect" to the steering, which scores and destroys the letter;
 * with no controller set, contacts do nothing.
 */
#include "game/minigames/pathgame/SteeringCollider.h"

#include "engine/core/Object.h"
#include "engine/physics3d/Collider.h"
#include "game/minigames/pathgame/SidewaysSteering.h"

namespace com::Orblin::Verdanta::MiniGames {

void SteeringCollider::OnTriggerEnter(engine::Collider& other) {
  if (controller && other.object().CompareTag("collect")) controller->CollidedWithLetter(other);
}

}  // namespace com::Orblin::Verdanta::MiniGames
