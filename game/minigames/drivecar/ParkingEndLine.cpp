/*
 * Plays the arrival particles each time an object tagged Player enters the trigger; other objects
 * are ignored, and so is an unset particle system.
 */
#include "game/minigames/drivecar/ParkingEndLine.h"

#include "engine/core/Object.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void ParkingEndLine::OnTriggerEnter(engine::Collider& other) {
  if (other.object().CompareTag("Player") && arriveParticles) arriveParticles->Play();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
