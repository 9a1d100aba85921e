#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/store/SettingsStore.h"
#include "game/core/CopticLetter.h"
#include "game/core/CopticLevel.h"

namespace com::Orblin::Verdanta::Core {

// The taught content (the alphabet and the levels, both in authored order) and the child's
// progress. The order of `levels` is the play order; the order of `letters` decides which
// letter wins a shared glyph.
//
// `MarkLevelCopmlete` and `CollectStars` write the progress into the store without saving it:
// a won level is saved once, with everything else it changes (see StageFlow). `SaveStats` and
// `AddStars` save.
struct CopticDatabase {
  // Progress of one level.
  struct Stat {
    int collectedStars = 0;  // over all plays, never below 0 after a change
    int playCounter = 0;     // completions; a level is complete when this is above 0
  };
  struct Stats {
    engine::OrderedMap<Stat> statsMap;
  };

  std::string name;
  engine::OrderedMap<CopticLetter> letters;
  engine::OrderedMap<CopticLevel> levels;
  Stats stats;
  std::string prefsKey;
  static constexpr std::string_view bonusStarsId = "bonusStarsSAveId";
  // Where the bonus count is kept: `bonusStarsId`, or the playing child's key of it.
  std::string bonusStarsKey{bonusStarsId};
  int bonusStarsCount = 0;

  // Loads the progress stored under `prefsKey` and the bonus count under `bonusKey` (the
  // playing child's keys), or makes an all-zero record for every level and saves it. A stored
  // text that is not a valid progress document is kept under a backup key, logged, and what
  // can be read of it is used. Progress of a version this game does not know (a newer game's)
  // is read as far as it goes and the store is made read-only, so that nothing of it is ever
  // overwritten.
  void LoadStats(std::string prefsKey, engine::SettingsStore& store,
                 std::string bonusKey = std::string(bonusStarsId));
  void SaveStats();
  bool IsLevelCopmlete(std::string_view key) const;
  void MarkLevelCopmlete(std::string_view key);
  void CollectStars(std::string_view keyLevel, int value);
  void AddStars(int value);
  int CountCompletedLevels() const;
  int GetStars(std::string_view keyLevel) const;
  int CountStars() const;

  // Key of the first letter whose "COP" text (with the usual fallback) equals the argument.
  std::optional<std::string> GetKey(std::string_view copticLetter) const;
  const CopticLetter* GetLetter(std::string_view key) const;

 private:
  Stat& StatFor(std::string_view key);
  void WriteStats();
  engine::SettingsStore* store_ = nullptr;
};

}  // namespace com::Orblin::Verdanta::Core
