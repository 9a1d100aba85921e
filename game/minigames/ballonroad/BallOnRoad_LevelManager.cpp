#include "game/minigames/ballonroad/BallOnRoad_LevelManager.h"

#include "engine/core/Object.h"
#include "engine/path/PathFollower.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// A second manager is not destroyed; it only does not become the instance.
void BallOnRoad_LevelManager::OnCreate() {
  if (!instance) instance = this;
}

void BallOnRoad_LevelManager::Prepare() {
  roadFollower = Player ? Player->GetComponent<engine::PathFollower>() : nullptr;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
