/*
 * Converts mini-game values to their names and back through one table indexed by the enum's
 * number, which ReadField also uses for authored fields.
 */
#include "game/hints/GameLevelName.h"

#include <array>
#include <string>

#include "engine/core/FieldReader.h"

namespace {
// Entries must follow the enum's numbering: "HatMemory" at index 3 becomes the value 3.
constexpr std::array<std::string_view, kGameLevelNameCount> kGameLevelNames = {
    "Miner",  "RopeGame",   "BoyPath",      "HatMemory", "HoleVDColor", "Car",
    "Flappy", "Fish",       "Branches",     "Soccer",    "chiken",      "trainRoad",
    "Plain",  "Platformer", "TrunkClimber", "Study",     "Quiz",        "Trace"};
}  // namespace

std::optional<GameLevelName> ParseGameLevelName(std::string_view name) {
  for (size_t i = 0; i < kGameLevelNames.size(); ++i) {
    if (kGameLevelNames[i] == name) return static_cast<GameLevelName>(i);
  }
  return std::nullopt;
}

std::string_view GameLevelNameText(GameLevelName value) {
  // A negative value wraps to a huge index, so it too fails the range check and gives "?".
  const auto index = static_cast<size_t>(value);
  return index < kGameLevelNames.size() ? kGameLevelNames[index] : std::string_view("?");
}

void ReadField(engine::FieldReader& reader, GameLevelName& value) {
  std::string name;
  reader.Read(name);
  if (auto parsed = ParseGameLevelName(name)) {
    value = *parsed;
  } else {
    reader.Fail("unknown mini-game '" + name +
                "' (Miner, RopeGame, ..., TrunkClimber, Study, Quiz, Trace)");
  }
}
