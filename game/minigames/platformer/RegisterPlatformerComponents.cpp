/*
 * Registers the platformer's five components with the global registry, along with the fields a
 * scene sets and the handlers it can name. State worked out during play, such as the runner's
 * vertical speed or the course's last end, is left out.
 */
#include "game/minigames/platformer/RegisterPlatformerComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/platformer/Fruit.h"
#include "game/minigames/platformer/LevelGenerator.h"
#include "game/minigames/platformer/PlatformDestroyer.h"
#include "game/minigames/platformer/PlatformerCController.h"
#include "game/minigames/platformer/PlatformerLevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterPlatformerComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = PlatformerLevelManager;
  registry.Register<M>("PlatformerLevelManager")
      .Field("endParticles", &M::endParticles, "played when the word is complete")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Handler("LeterCollected", &M::LeterCollected)
      .Handler("playGoodparticle", &M::playGoodparticle)
      .Handler("playBadparticle", &M::playBadparticle);
  using P = PlatformerCController;
  // groundLayer is a bit mask, so layer 3 alone is 8; it serves both the ground probe and the ray
  // that looks for a platform after a fall. jumpHeight is a speed: 18 against a gravity of 20
  // peaks about 8.1 units up.
  registry.Register<P>("PlatformerCController")
      .Field("groundLayer", &P::groundLayer, "layer mask of what the runner stands on")
      .Field("runSpeed", &P::runSpeed, "units a second forward")
      .Field("jumpHeight", &P::jumpHeight, "upward speed at the start of a jump")
      .Field("gravity", &P::gravity, "downward acceleration")
      .Field("levelManager", &P::levelManager, "the game")
      .Field("levelGenerator", &P::levelGenerator, "the course")
      .Field("jumpSound", &P::jumpSound, "played at every jump");
  using G = LevelGenerator;
  // Each template needs a child named Endpos, from which the next platform is placed. Template 0
  // is laid without a letter; the others get one where their first child has a "coin".
  registry.Register<G>("LevelGenerator")
      .Field("levelPart_Start", &G::levelPart_Start, "the first platform, with an Endpos child")
      .Field("Player", &G::Player, "the runner")
      .Field("levelParts", &G::levelParts, "the three platform templates")
      .Field("baseLevelManager", &G::baseLevelManager,
             "the game, whose keys the letters come from");
  // No fields: it looks up the object named "Camera" itself when enabled.
  registry.Register<PlatformDestroyer>("PlatformDestroyer");
  registry.Register<Fruit>("Fruit");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
