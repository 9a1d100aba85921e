#pragma once

#include <string>

#include "game/hints/GameLevelName.h"

// One mini-game's hint: its little clip and its line in each interface language.
struct GameHint {
  GameLevelName gameLevelName = GameLevelName::Miner;
  // A folder of PNG frames under the asset folders; empty for none.
  std::string videoClip;
  std::string englishHint;
  std::string arabicHint;
};
