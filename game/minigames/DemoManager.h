#pragma once

#include "game/kit/LetterData.h"

// The name under which the mini-games know their letter-model record.
class DemoManager {
 public:
  using LetterData = com::Orblin::Verdanta::MiniGames::LetterData;
};
