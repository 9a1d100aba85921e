#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class FieldReader;
}

// One value per mini-game, so a scene says which game's hint it shows; the last three are the
// other stages, which have the same hint button.
enum class GameLevelName : int32_t {
  Miner = 0,
  RopeGame = 1,
  BoyPath = 2,
  HatMemory = 3,
  HoleVDColor = 4,
  Car = 5,
  Flappy = 6,
  Fish = 7,
  Branches = 8,
  Soccer = 9,
  chiken = 10,
  trainRoad = 11,
  Plain = 12,
  Platformer = 13,
  TrunkClimber = 14,
  Study = 15,
  Quiz = 16,
  Trace = 17,
};

inline constexpr int kGameLevelNameCount = 18;

// The value's own spelling ("HatMemory", "chiken"), matched exactly.
std::optional<GameLevelName> ParseGameLevelName(std::string_view name);
std::string_view GameLevelNameText(GameLevelName value);

// Authored by name; an unknown name is an authoring error that keeps the field's value.
void ReadField(engine::FieldReader& reader, GameLevelName& value);
