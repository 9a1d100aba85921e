/*
 * Describes the branches game's two components to the global registry: the name of each, the
 * fields to be filled from outside with a line of help, and a handler that can be found by name.
 * State built up during play, such as `Locations` and `targetCount`, is left out.
 */
#include "game/minigames/branches/RegisterBranchesComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/branches/BranchesLevelManager.h"
#include "game/minigames/branches/LetterBasket.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterBranchesComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = BranchesLevelManager;
  // `letters` is inherited, not declared in the manager itself. The handler's name keeps the
  // method's spelling, and whatever looks it up has to use the same.
  registry.Register<M>("BranchesLevelManager")
      .Field("winParticles", &M::winParticles, "played when the word is complete")
      .Field("winSound", &M::winSound, "played when the word is complete")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Handler("LeterCollected", &M::LeterCollected);
  using B = LetterBasket;
  // An empty `mainCam` is filled at the basket's start, but without a `levelManager` the basket
  // ignores taps.
  registry.Register<B>("LetterBasket")
      .Field("levelManager", &B::levelManager, "told of every letter caught")
      .Field("mainCam", &B::mainCam, "camera of tap rays; the main camera when empty")
      .Field("catchSound", &B::catchSound, "played when a letter lands")
      .Field("catchParticles", &B::catchParticles, "played when a letter lands")
      .Field("flightTime", &B::flightTime, "seconds of a letter's hop into the basket")
      .Field("hopHeight", &B::hopHeight, "height of the hop in world units");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
