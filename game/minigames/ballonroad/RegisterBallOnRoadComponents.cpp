/*
 * Makes the ball game's manager, controller and collider known to the global component registry,
 * each under its class name. Each registration is passed on to a helper shared by the path games,
 * and the strings given along describe the fields in this game's own terms.
 */
#include "game/minigames/ballonroad/RegisterBallOnRoadComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/minigames/ballonroad/BallOnRoad_Controller.h"
#include "game/minigames/ballonroad/BallOnRoad_LevelManager.h"
#include "game/minigames/ballonroad/PlayerCollider.h"
#include "game/minigames/pathgame/PathGameFields.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterBallOnRoadComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  PathLetterGameFields(registry.Register<BallOnRoad_LevelManager>("BallOnRoad_LevelManager"),
                       "the rolling player, with its path follower",
                       "the road; the letters' parent");
  SidewaysSteeringFields(registry.Register<BallOnRoad_Controller>("BallOnRoad_Controller"),
                         "the ball, moved along its parent's y");
  SteeringColliderFields(registry.Register<PlayerCollider>("PlayerCollider"));
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
