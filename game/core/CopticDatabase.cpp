#include "game/core/CopticDatabase.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/ProgressDocument.h"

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
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A key that holds nothing yet, so an older backup is never overwritten.
std::string FreeBackupKey(const engine::SettingsStore& store, const std::string& key) {
  std::string backup = key + ".backup";
  for (int n = 2; store.HasKey(backup); ++n) backup = key + ".backup" + std::to_string(n);
  return backup;
}

// Progress of a version this game does not know was written by a newer game: the store is
// played from but never written, so nothing that game keeps is lost. True when it may be written.
bool KnowsStoredVersion(engine::SettingsStore& store, const std::string& prefsKey) {
  const std::string key = ProgressDocument::VersionKey(prefsKey);
  if (!store.HasKey(key)) return true;  // written before versions were kept
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int version = store.GetInt(key, kNotANumber);
  if (version >= 1 && version <= ProgressDocument::kVersion) return true;
  const std::string found = version == kNotANumber ? "not a whole number" : std::to_string(version);
  engine::Log::Error("Settings store '" + store.file().string() + "': the progress version \"" +
                     key + "\" is " + found + ", which this game does not know (it knows " +
                     std::to_string(ProgressDocument::kVersion) +
                     "); playing on without saving anything, so that the store is never "
                     "overwritten");
  store.SetReadOnly("it holds progress of version " + found + " (\"" + key + "\")");
  return false;
}

}  // namespace

void CopticDatabase::LoadStats(std::string key, engine::SettingsStore& store) {
  prefsKey = std::move(key);
  store_ = &store;
  const bool writable = KnowsStoredVersion(store, prefsKey);
  const std::string text = store.GetString(prefsKey);
  ProgressDocument::Result read = ProgressDocument::Parse(text);
  if (!read.problem.empty()) {
    std::string kept;
    if (writable) {
      const std::string backup = FreeBackupKey(store, prefsKey);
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
  bonusStarsCount = store.GetInt(bonusStarsId, 0);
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
  stat.collectedStars = std::max(0, SaturatingAdd(stat.collectedStars, value));
  WriteStats();
}

void CopticDatabase::AddStars(int value) {
  bonusStarsCount = SaturatingAdd(bonusStarsCount, value);
  if (!store_) {
    engine::Log::Error("Bonus stars cannot be saved before progress is loaded");
    return;
  }
  store_->SetInt(bonusStarsId, bonusStarsCount);
  store_->Save();
}

int CopticDatabase::CountCompletedLevels() const {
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
