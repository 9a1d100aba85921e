/*
 * Registers the rope game's five components with the global registry: the level manager, the rope,
 * its weight, the cutter and the trigger where letters end. Each registration names the fields a
 * scene sets. The level manager and the rope also expose handlers.
 */
#include "game/minigames/rope/RegisterRopeComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/rope/LetterTrash.h"
#include "game/minigames/rope/Rope.h"
#include "game/minigames/rope/RopeCutter.h"
#include "game/minigames/rope/RopeLevelManager.h"
#include "game/minigames/rope/Weight.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

void RegisterRopeComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = RopeLevelManager;
  // LetterTrash calls LeterCollected and RegenerateLetter on this manager directly, so neither is
  // listed as a handler.
  registry.Register<M>("RopeLevelManager")
      .Field("Locations", &M::Locations, "two hanging points, one per chain")
      .Field("RopePrefab1", &M::RopePrefab1, "the first chain's template; child 1 is its point")
      .Field("RopePrefab2", &M::RopePrefab2, "the second chain's template; child 1 is its point")
      .Field("endParticles", &M::endParticles, "played when the word is complete")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Handler("playGoodparticle", &M::playGoodparticle)
      .Handler("playBadparticle", &M::playBadparticle);
  // The key "weigth" is spelled like the member it binds; the two are separate, so renaming the
  // member leaves the key as it is.
  registry.Register<Rope>("Rope")
      .Field("hook", &Rope::hook, "the body the first link hangs from")
      .Field("linkPrefab", &Rope::linkPrefab, "one link: a body, a hinge, a collider tagged Link")
      .Field("weigth", &Rope::weigth, "the weight at the chain's end")
      .Handler("GenerateRope", &Rope::GenerateRope);
  registry.Register<Weight>("Weight").Field("distanceFromChainEnd", &Weight::distanceFromChainEnd,
                                            "how far below the last link's centre it hangs");
  registry.Register<RopeCutter>("RopeCutter")
      .Field("cam", &RopeCutter::cam, "the camera of the finger's point")
      .Field("cutSound", &RopeCutter::cutSound, "played for each link cut");
  // The player, animator and sound are not fields, because OnStart finds them through the "Player"
  // tag. Without levelManager letters are still removed, but nothing is scored or made again.
  registry.Register<LetterTrash>("LetterTrash")
      .Field("levelManager", &LetterTrash::levelManager, "told of each letter eaten or lost");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
