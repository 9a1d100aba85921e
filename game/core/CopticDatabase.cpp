/*
 * Keeps play progress and bonus stars beside the taught content and moves them to and from the
 * settings store. LoadStats has to come first: it sets both keys and the store pointer, without
 * which the writing methods log an error and store nothing. After that, level changes alter the
 * records in memory and write the whole progress document again, while the bonus count goes to an
 * integer key of its own.
 */
#include "game/core/CopticDatabase.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/ProgressDocument.h"
#include "game/profiles/StoredDocument.h"

namespace com::Orblin::Verdanta::Core {

std::optional<std::string> CopticDatabase::GetKey(std::string_view copticLetter) const {
  for (const auto& [key, letter] : letters) {
    if (letter.GetLocalizedText("COP") == copticLetter) {
      return key;
    }
  }
  return std::nullopt;
}

const CopticLetter* CopticDatabase::GetLetter(std::string_view key) const {
  return letters.Find(key);
}

namespace {

// Adds without wrapping past the int range.
int SaturatingAdd(int a, int b) {
  // Adding in long long avoids signed overflow, which is undefined: 2147483647 plus 1 stays
  // 2147483647 after the clamp.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CopticDatabase::LoadStats(std::string key, engine::SettingsStore& store,
                               std::string bonusKey) {
  prefsKey = std::move(key);
  bonusStarsKey = std::move(bonusKey);
  store_ = &store;
  // This answer gates both the backup and the final rewrite, so LoadStats itself writes nothing
  // over progress of an unknown version.
  const bool writable =
      StoredDocument::VersionKnown(store, prefsKey, ProgressDocument::kVersion, "progress");
  const std::string text = store.GetString(prefsKey);
  ProgressDocument::Result read = ProgressDocument::Parse(text);
  if (!read.problem.empty()) {
    std::string kept;
    if (writable) {
      const std::string backup = StoredDocument::FreeBackupKey(store, prefsKey);
      // The raw text has to be copied before SaveStats at the end replaces it with only the part
      // that could be read.
      store.SetString(backup, text);
      kept = "kept it under \"" + backup + "\" and ";
    }
    engine::Log::Error("The progress stored under \"" + prefsKey + "\" is not a valid progress " +
                       "document (" + read.problem + "); " + kept + "read what could be read");
  }
  if (read.stats) {
    stats = std::move(*read.stats);
  } else {
    stats = Stats{};
    for (const auto& [levelKey, level] : levels) stats.statsMap.Insert(levelKey, Stat{});
  }
  // Stored apart from the progress document, so a damaged document does not cost the bonus stars.
  bonusStarsCount = store.GetInt(bonusStarsKey, 0);
  if (writable && (!read.stats || !read.problem.empty())) SaveStats();
}

void CopticDatabase::WriteStats() {
  if (!store_) {
    engine::Log::Error("Progress cannot be saved before it is loaded");
    return;
  }
  store_->SetString(prefsKey, ProgressDocument::Write(stats));
  store_->SetInt(ProgressDocument::VersionKey(prefsKey), ProgressDocument::kVersion);
}

void CopticDatabase::SaveStats() {
  WriteStats();
  if (store_) store_->Save();
}

bool CopticDatabase::IsLevelCopmlete(std::string_view key) const {
  const Stat* stat = stats.statsMap.Find(key);
  return stat && stat->playCounter > 0;
}

CopticDatabase::Stat& CopticDatabase::StatFor(std::string_view key) {
  // A level without a record yet gets a zero one, so both callers can change the result without a
  // test.
  if (Stat* stat = stats.statsMap.Find(key)) return *stat;
  return stats.statsMap.Insert(std::string(key), Stat{});
}

void CopticDatabase::MarkLevelCopmlete(std::string_view key) {
  Stat& stat = StatFor(key);
  stat.playCounter = SaturatingAdd(stat.playCounter, 1);
  WriteStats();
}

void CopticDatabase::CollectStars(std::string_view keyLevel, int value) {
  Stat& stat = StatFor(keyLevel);
  // The value may be negative: 3 stars and a change of -5 give max(0, -2), which is 0.
  stat.collectedStars = std::max(0, SaturatingAdd(stat.collectedStars, value));
  WriteStats();
}

void CopticDatabase::AddStars(int value) {
  // Changed before the store is checked, so CountStars includes the stars even when they could not
  // be saved.
  bonusStarsCount = SaturatingAdd(bonusStarsCount, value);
  if (!store_) {
    engine::Log::Error("Bonus stars cannot be saved before progress is loaded");
    return;
  }
  store_->SetInt(bonusStarsKey, bonusStarsCount);
  store_->Save();
}

int CopticDatabase::CountCompletedLevels() const {
  // Walks the progress records, not `levels`.
  return static_cast<int>(
      std::count_if(stats.statsMap.begin(), stats.statsMap.end(),
                    [](const auto& entry) { return entry.value.playCounter > 0; }));
}

int CopticDatabase::GetStars(std::string_view keyLevel) const {
  const Stat* stat = stats.statsMap.Find(keyLevel);
  return stat ? stat->collectedStars : 0;
}

int CopticDatabase::CountStars() const {
  int total = bonusStarsCount;
  for (const auto& entry : stats.statsMap) total = SaturatingAdd(total, entry.value.collectedStars);
  return total;
}

}  // namespace com::Orblin::Verdanta::Core
