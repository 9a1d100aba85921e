#pragma once

#include "engine/core/Ref.h"
#include "game/minigames/fishing/HookLetterGame.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// The miner game: the letters lie in the ground, and the claw pulls up the first thing it
// touches; a letter counts once it is delivered at the top.
class MinerLevelManager : public HookLetterGame {
 public:
  static inline engine::Ref<MinerLevelManager> instance;
  // Set when a run of the game is won.
  static inline bool isGameover = false;

  void OnCreate() override;
  void OnStart() override;

 protected:
  void SetGameOver() override { isGameover = true; }
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
