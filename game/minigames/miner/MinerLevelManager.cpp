/*
 * Publishes the first manager as the shared instance and resets the game-over flag for each run.
 */
#include "game/minigames/miner/MinerLevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void MinerLevelManager::OnCreate() {
  if (!instance) instance = this;
}

void MinerLevelManager::OnStart() {
  // The flag is static and outlives the scene, so a won run would leave it set.
  isGameover = false;
  HookLetterGame::OnStart();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
