#include "game/minigames/plane/RegisterPlaneComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/path/Path.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/plane/PlanePlayerCollider.h"
#include "game/minigames/plane/Plane_Controller.h"
#include "game/minigames/plane/Plane_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterPlaneComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = Plane_LevelManager;
  registry.Register<M>("Plane_LevelManager")
      .Field("ringsCount", &M::ringsCount, "rings along the path")
      .Field("rings", &M::rings, "ring models, one drawn at random for each ring")
      .Field("Player", &M::Player, "the flying player, with its path follower")
      .Field("path", &M::path, "the flight path; the letters' parent")
      .Field("modelMAt", &M::modelMAt, "material of every letter model")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Field("endConfetti", &M::endConfetti, "played at the win")
      .Field("offset", &M::offset, "added to every letter's place")
      .Handler("LeterCollected", &M::LeterCollected)
      .Handler("playGoodparticle", &M::playGoodparticle);
  using C = Plane_Controller;
  registry.Register<C>("Plane_Controller")
      .Field("ClamedDistance", &C::ClamedDistance, "lower and upper limit of the sideways target")
      .Field("smoothTime", &C::smoothTime, "seconds of the sideways smoothing")
      .Field("targetomove", &C::targetomove, "the plane, moved along its parent's y")
      .Field("levelManager", &C::levelManager, "the game")
      .Field("mainCamera", &C::mainCamera, "the main camera when empty");
  registry.Register<PlanePlayerCollider>("PlanePlayerCollider")
      .Field("controller", &PlanePlayerCollider::controller, "the steering");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
