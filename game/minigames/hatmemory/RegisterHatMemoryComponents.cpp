/*
 * Enters the shell game's level manager and its hats in the global component registry, with their
 * authored fields and the methods that can be called by name. Run-time state such as giftLetter
 * and canPress is not listed.
 */
#include "game/minigames/hatmemory/RegisterHatMemoryComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/hatmemory/HatMemoryGame_LevelManager.h"
#include "game/minigames/hatmemory/HatObject.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterHatMemoryComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = HatMemoryGame_LevelManager;
  // The letters member is not declared in this class but comes from its base. StartLevelPlaying
  // has no handler, since OnStart calls it once the word is there. The swaps move only the hats'
  // own transforms, so spawnPos has to sit under the good hat for the letter to travel with it.
  registry.Register<M>("HatMemoryGame_LevelManager")
      .Field("hatObjects", &M::hatObjects, "the hats; element 0 shows the letter")
      .Field("winParticles", &M::winParticles, "played at the final win")
      .Field("confitterThrow", &M::confitterThrow, "confetti of every right pick")
      .Field("winSound", &M::winSound, "played when the game is won")
      .Field("spawnPos", &M::spawnPos, "parent of the letter model; moves with the good hat")
      .Field("chuffleTime", &M::chuffleTime, "seconds of each half of a swap")
      .Field("numberOfLoops", &M::numberOfLoops, "swaps in one shuffle")
      .Field("firstWaitTime", &M::firstWaitTime, "seconds of the pause between steps")
      .Field("shuffleWaitTime", &M::shuffleWaitTime, "seconds of the pause after each swap")
      .Field("targetLayer", &M::targetLayer, "layer mask of the hats' colliders")
      .Field("mainCam", &M::mainCam, "camera of tap rays; the main camera when empty")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Handler("OnLevelAction", &M::OnLevelAction);
  using H = HatObject;
  // The numbers are the values of TargetState. A hat starts as Good, so each empty one needs its
  // state set to 1.
  registry.Register<H>("HatObject")
      .Field("state", &H::state, "0: hides the letter (Good), 1: empty (Bad)")
      .Field("animator", &H::animator, "triggers \"Open\", \"Close\" and \"Win\"")
      .Field("openParticles", &H::openParticles, "played when the hat is tapped")
      .Handler("OnHit", &H::OnHit);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
