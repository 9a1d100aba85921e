/*
 * Keeps achievements and best scores in two maps keyed by name, and turns them into JSON and back.
 * The changing calls create an entry on first use and return true only when stored data differs
 * afterwards, which lets a caller skip needless saves. The queries never create entries.
 */
#include "engine/services/CloudProgress.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

bool CloudProgress::Unlock(std::string_view achievement) {
  auto [it, added] = achievements_.try_emplace(std::string(achievement));
  // A new entry starts locked, so both a first mention and an entry known only from progress
  // reports pass this check; a repeat returns false.
  if (it->second.unlocked) return false;
  it->second.unlocked = true;
  return true;
}

bool CloudProgress::ReportProgress(std::string_view achievement, int64_t current, int64_t target) {
  if (target < 1) {
    Log::Error("Cloud achievement " + std::string(achievement) + ": target " +
               std::to_string(target) + " cannot be reached; the report is ignored");
    return false;
  }
  Achievement& entry = achievements_[std::string(achievement)];
  // The copy is compared at the end, so a new target alone counts as a change. A first report of 0
  // of 10 returns true because the target goes from 0 to 10.
  const Achievement before = entry;
  // Progress never falls and isn't capped at the target: after 3 of 10, a report of 2 keeps 3 and
  // returns false, while 12 stores 12 and unlocks.
  entry.progress = std::max(entry.progress, current);
  entry.target = target;
  // Once unlocked it stays so, even if a later report raises the target above the progress.
  entry.unlocked = entry.unlocked || entry.progress >= target;
  return entry != before;
}

bool CloudProgress::SubmitScore(std::string_view leaderboard, int64_t score) {
  // The first score is kept whatever its value, zero and negative included; later ones must be
  // strictly higher.
  auto [it, added] = bestScores_.try_emplace(std::string(leaderboard), score);
  if (added) return true;
  if (score <= it->second) return false;
  it->second = score;
  return true;
}

bool CloudProgress::IsUnlocked(std::string_view achievement) const {
  auto it = achievements_.find(achievement);
  return it != achievements_.end() && it->second.unlocked;
}

int64_t CloudProgress::Progress(std::string_view achievement) const {
  auto it = achievements_.find(achievement);
  return it == achievements_.end() ? 0 : it->second.progress;
}

std::optional<int64_t> CloudProgress::BestScore(std::string_view leaderboard) const {
  auto it = bestScores_.find(leaderboard);
  return it == bestScores_.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

std::string CloudProgress::ToJson() const {
  json achievements = json::object();
  for (const auto& [name, entry] : achievements_) {
    achievements[name] = {
        {"progress", entry.progress}, {"target", entry.target}, {"unlocked", entry.unlocked}};
  }
  const json document = {{"achievements", achievements}, {"bestScores", bestScores_}};
  return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Builds a separate object, so a failure halfway yields no partial result. A missing member or a
// wrong type throws just as bad syntax does, and each ends in the same catch.
std::optional<CloudProgress> CloudProgress::FromJson(const std::string& text, std::string& error) {
  try {
    const json document = json::parse(text);
    CloudProgress progress;
    for (const auto& [name, entry] : document.at("achievements").items()) {
      progress.achievements_[name] = {entry.at("progress").get<int64_t>(),
                                      entry.at("target").get<int64_t>(),
                                      entry.at("unlocked").get<bool>()};
    }
    for (const auto& [name, score] : document.at("bestScores").items())
      progress.bestScores_[name] = score.get<int64_t>();
    return progress;
  } catch (const json::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
}

}  // namespace engine
