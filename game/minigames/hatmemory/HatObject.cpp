/*
 * Opens the hat and starts its puff of particles, then reports to the level manager's static
 * instance whether this hat's state was Good. The animator, the particles and the manager may each
 * be missing, and the other steps still run.
 */
#include "game/minigames/hatmemory/HatObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/hatmemory/HatMemoryGame_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
// The puff starts just above the table, around the hat's brim.
constexpr float kOpenParticlesRise = 0.075f;
}  // namespace

void HatObject::Trigger(const char* name) const {
  if (animator) animator->SetTrigger(name);
}

void HatObject::OnHit() {
  Trigger("Open");
  if (openParticles) {
    // The puff is moved before playing, since the hat may have been shuffled elsewhere since its
    // last opening.
    openParticles->transform().SetPosition(transform().position() +
                                           engine::Vec3::Up() * kOpenParticlesRise);
    openParticles->Play();
  }
  if (HatMemoryGame_LevelManager* manager = HatMemoryGame_LevelManager::instance.get())
    manager->OnLevelAction(state == TargetState::Good);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
