#pragma once

#include <cstdint>

// The trunk climber's run. Only Prepare, Playing and GameOver are ever entered.
enum class GameState : int32_t {
  Prepare = 0,
  Playing = 1,
  Paused = 2,
  PreGameOver = 3,
  GameOver = 4
};
