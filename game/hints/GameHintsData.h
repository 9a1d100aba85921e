#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/ContentFault.h"
#include "game/hints/GameHint.h"

// The hint table of every mini-game, authored as a JSON file:
//   { "gameHints": [ { "gameLevelName": "HatMemory", "videoClip": "hints/hatmemory",
//                      "englishHint": "...", "arabicHint": "..." }, ... ] }
struct GameHintsData {
  struct Result;

  std::vector<GameHint> gameHints;

  static Result Parse(const std::string& text, const std::string& fileName);

  // The first entry for `name`, none without one.
  const GameHint* Find(GameLevelName name) const;
};

struct GameHintsData::Result {
  // None only when the text is no JSON object at all.
  std::optional<GameHintsData> data;
  // Every fault names the file and the place; a faulty entry is left out, the others kept.
  std::vector<com::Orblin::Verdanta::Core::ContentFault> faults;
};
