/*
 * Registers the plane game's three components with the global registry. The steering and collider
 * classes add no members to their bases, so helpers shared with other path games describe their
 * fields. Only the ring settings are the plane's own.
 */
#include "game/minigames/plane/RegisterPlaneComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/minigames/pathgame/PathGameFields.h"
#include "game/minigames/plane/PlanePlayerCollider.h"
#include "game/minigames/plane/Plane_Controller.h"
#include "game/minigames/plane/Plane_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterPlaneComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = Plane_LevelManager;
  // The ring fields are added while the argument is built, so they are registered before the
  // helper runs on the same registration.
  PathLetterGameFields(
      registry.Register<M>("Plane_LevelManager")
          .Field("ringsCount", &M::ringsCount, "rings along the path")
          .Field("rings", &M::rings, "ring models, one drawn at random for each ring"),
      "the flying player, with its path follower", "the flight path; the letters' parent");
  SidewaysSteeringFields(registry.Register<Plane_Controller>("Plane_Controller"),
                         "the plane, moved along its parent's y");
  SteeringColliderFields(registry.Register<PlanePlayerCollider>("PlanePlayerCollider"));
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
