#include "game/minigames/ballonroad/RegisterBallOnRoadComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/path/Path.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/ballonroad/BallOnRoad_Controller.h"
#include "game/minigames/ballonroad/BallOnRoad_LevelManager.h"
#include "game/minigames/ballonroad/PlayerCollider.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterBallOnRoadComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = BallOnRoad_LevelManager;
  registry.Register<M>("BallOnRoad_LevelManager")
      .Field("Player", &M::Player, "the rolling player, with its path follower")
      .Field("path", &M::path, "the road; the letters' parent")
      .Field("modelMAt", &M::modelMAt, "material of every letter model")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Field("endConfetti", &M::endConfetti, "played at the win")
      .Field("offset", &M::offset, "added to every letter's place")
      .Handler("LeterCollected", &M::LeterCollected)
      .Handler("playGoodparticle", &M::playGoodparticle);
  using C = BallOnRoad_Controller;
  registry.Register<C>("BallOnRoad_Controller")
      .Field("ClamedDistance", &C::ClamedDistance, "lower and upper limit of the sideways target")
      .Field("smoothTime", &C::smoothTime, "seconds of the sideways smoothing")
      .Field("targetomove", &C::targetomove, "the ball, moved along its parent's y")
      .Field("levelManager", &C::levelManager, "the game")
      .Field("mainCamera", &C::mainCamera, "the main camera when empty");
  registry.Register<PlayerCollider>("PlayerCollider")
      .Field("controller", &PlayerCollider::controller, "the steering");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
