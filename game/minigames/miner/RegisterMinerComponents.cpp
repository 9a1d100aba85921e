/*
 * Registers the miner game's manager and claw with the engine's global registry, with the fields
 * to be authored on each.
 */
#include "game/minigames/miner/RegisterMinerComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/miner/HookAttact.h"
#include "game/minigames/miner/MinerLevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterMinerComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = MinerLevelManager;
  // None of these three is declared in MinerLevelManager itself; they come from its base and are
  // registered under the miner's own type name.
  registry.Register<M>("MinerLevelManager")
      .Field("Locations", &M::Locations, "places for letters in the ground, one letter each")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Field("endConfetti", &M::endConfetti, "played when the word is complete");
  using H = HookAttact;
  // hookMovement is left out because OnStart finds it on the claw's own object. The attached flag
  // and the item's name change with each grab, so they are not authored either.
  registry.Register<H>("HookAttact")
      .Field("itemHolder", &H::itemHolder, "what a grabbed object hangs from")
      .Field("minerlevelManager", &H::minerlevelManager, "told of each delivery")
      .Field("grabSound", &H::grabSound, "played when the claw closes on something");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
