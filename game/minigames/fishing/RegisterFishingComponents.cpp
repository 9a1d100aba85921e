/*
 * Enters the fishing game's component classes in the global registry, each under a string name
 * with the members that can be reached by name. The name strings stand apart from the C++
 * identifiers, so renaming a member in its class leaves its registered name as it was.
 */
#include "game/minigames/fishing/RegisterFishingComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/minigames/fishing/FishHookCollider.h"
#include "game/minigames/fishing/FishTimer.h"
#include "game/minigames/fishing/FishingLevelManager.h"
#include "game/minigames/fishing/HookMovement.h"
#include "game/minigames/fishing/RandomMovement.h"
#include "game/minigames/fishing/RopeRendrer.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

void RegisterHook(engine::ComponentRegistry& registry) {
  using H = HookMovement;
  // `initialY` and `initialMoveSpeed` are left out because OnStart overwrites them from the hook's
  // position and `moveSpeed`.
  registry.Register<H>("HookMovement")
      .Field("minZ", &H::minZ, "swing limit, degrees about Z")
      .Field("maxZ", &H::maxZ, "swing limit, degrees about Z")
      .Field("rotateSpeed", &H::rotateSpeed, "swing, degrees per second")
      .Field("rotateRight", &H::rotateRight, "the first swing turns counter-clockwise")
      .Field("moveSpeed", &H::moveSpeed, "cast, world units per second")
      .Field("minY", &H::minY, "world Y at which a cast turns back")
      .Field("castSound", &H::castSound, "played as a cast starts")
      .Handler("HookAttached", &H::HookAttached);
  using R = RopeRendrer;
  // `lineRenderer` is left out: OnCreate looks it up.
  registry.Register<R>("RopeRendrer")
      .Field("startPosition", &R::startPosition, "the rod's tip")
      .Field("lineWidth", &R::lineWidth, "the line's width at the rod");
}

}  // namespace

void RegisterFishingComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterHook(registry);
  using F = FishingLevelManager;
  // `Locations`, `letters` and `endConfetti` are inherited, so their member pointers have a base
  // class's type, not that of F.
  registry.Register<F>("FishingLevelManager")
      .Field("Locations", &F::Locations, "places for letters, one letter each")
      .Field("letters", &F::letters, "letter model template by letter key")
      .Field("endConfetti", &F::endConfetti, "played when the word is complete")
      .Field("hook", &F::hook, "empty places are filled again once its cast is over");
  registry.Register<FishHookCollider>("FishHookCollider");
  using M = RandomMovement;
  // `moveSpeed` is read once, in OnStart. `IsFish_looking_right` must match the way the fish first
  // swims, or it will not turn at the end it reaches.
  registry.Register<M>("RandomMovement")
      .Field("moveSpeed", &M::moveSpeed, "world units per second along the fish's up")
      .Field("IsFish_looking_right", &M::IsFish_looking_right, "the fish starts heading right")
      .Handler("flipFish", &M::flipFish);
  // The label is looked up in OnStart and the count is static, so there is no field to set per
  // object.
  registry.Register<FishTimer>("FishTimer");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
