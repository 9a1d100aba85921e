/*
 * Enters the kick game's two component types in the global registry under string names. The
 * manager's authored members are each bound to a field name and a short description, while its
 * run-time state, such as `isPlaying` and `ballRg`, is left out.
 */
#include "game/minigames/soccershoot/RegisterSoccerShootComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/soccershoot/SoccerBall.h"
#include "game/minigames/soccershoot/SoccerShoot_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterSoccerShootComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = SoccerShoot_LevelManager;
  // The strings stand apart from the C++ names, so renaming a member only needs its pointer
  // changed here. `letters` is not declared by the manager itself but inherited from `LetterGame`.
  registry.Register<M>("SoccerShoot_LevelManager")
      .Field("mainCamera", &M::mainCamera, "converts screen points; the main camera when empty")
      .Field("lineVisuale", &M::lineVisuale, "the aim line, shown while aiming")
      .Field("ballSpawnPos", &M::ballSpawnPos, "where each ball waits")
      .Field("spawnArea", &M::spawnArea, "box whose world bounds the letters appear in")
      .Field("forceMultiplier", &M::forceMultiplier, "per-axis factor of the kick")
      .Field("segments", &M::segments, "points of the aim line")
      .Field("segmentRange", &M::segmentRange, "seconds of flight the aim line shows")
      .Field("endParticles", &M::endParticles, "played when the word is complete")
      .Field("audioSource", &M::audioSource, "plays the kick")
      .Field("clips", &M::clips, "kick sounds, one picked at random")
      .Field("letters", &M::letters, "letter model template by letter key");
  // No fields: the ball's one flag, `Hit`, is run-time state.
  registry.Register<SoccerBall>("SoccerBall");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
