/*
 * Plays one seeded session of the game in a child process and collects what went wrong as text.
 * Play empties the run's folder, prepares the store, writes the input recording, runs the game on
 * both, then inspects the log and the store it left. PrepareStore also fills before_, the
 * yardstick CheckStore compares with, so it has to come first.
 */
#include "MonkeyRun.h"

#include <sqlite3.h>

#include <fstream>

#include "GameProcess.h"
#include "MonkeyStream.h"
#include "engine/math/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ProgressDocument.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;
using com::Orblin::Verdanta::Core::ProgressDocument;

constexpr int kLevelsWon = 6;
constexpr int kBonusStars = 5;
// After the last event: time for a scene load, a celebration and the way back to the map.
constexpr int64_t kSettleFrames = 240;
constexpr size_t kErrorsReported = 5;

// "ok", or what SQLite finds wrong with the file.
std::string Integrity(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot be opened";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    verdict = "cannot be checked";
    // A sound database answers with the single row "ok". Otherwise the first row describes a
    // problem, and only that row is reported.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  // Runs after a failed open too, since SQLite usually hands out a handle even then; closing a
  // null one does nothing.
  sqlite3_close(db);
  return verdict;
}

}  // namespace

const char* StartName(Start start) {
  switch (start) {
    case Start::Fresh:
      return "fresh";
    case Start::Progress:
      return "progress";
    case Start::MidLevel:
      return "mid-level";
  }
  return "?";
}

// store_ is derived from folder_, as the parameter is already moved from, so folder_ must be
// declared first. The options are held by reference and must outlive the run.
MonkeyRun::MonkeyRun(const Options& options, uint64_t seed, Start start, fs::path folder)
    : options_(options),
      seed_(seed),
      start_(start),
      folder_(std::move(folder)),
      store_(folder_ / "data/settings.db") {}

MonkeyRun::Result MonkeyRun::Play() {
  // Deletes everything in the folder, so that an old log, store or set-aside file cannot be taken
  // for this run's.
  fs::remove_all(folder_);
  fs::create_directories(folder_ / "data");
  PrepareStore();
  const engine::InputRecording stream = MakeStream();
  const fs::path recording = folder_ / "input.rec";
  {
    // The inner scope closes the stream, and so flushes the recording, before the game opens it.
    std::ofstream out(recording);
    out << engine::InputRecording::kHeader << '\n'
        << engine::InputRecording::FormatSeed(*stream.seed()) << '\n';
    for (const auto& entry : stream.entries())
      out << engine::InputRecording::FormatLine(entry) << '\n';
  }
  // Events are in frame order, so the last entry is the latest: one at frame 6010 makes the game
  // run for 6250 frames.
  const int64_t frames = stream.entries().back().frame + kSettleFrames;
  const GameProcess::Outcome outcome = GameProcess::Run(
      {options_.game.string(), "--headless", "--replay", recording.string(), "--data-dir",
       (folder_ / "data").string(), "--frames", std::to_string(frames)},
      folder_ / "game.log", options_.timeoutSeconds);

  Result result;
  result.events = stream.entries().size();
  if (!outcome.started) {
    result.problems.push_back("the game could not be started: " + options_.game.string());
    return result;
  }
  // A killed game also has a nonzero status, so the else keeps a timeout from being reported
  // twice. Log and store are examined even after a failure.
  if (outcome.timedOut) {
    result.problems.push_back("no exit within " + std::to_string(options_.timeoutSeconds) + " s");
  } else if (outcome.status != 0) {
    result.problems.push_back("exit status " + std::to_string(outcome.status));
  }
  CheckLog(result.problems);
  CheckStore(result.problems);
  return result;
}

void MonkeyRun::PrepareStore() {
  if (start_ != Start::Progress) return;
  for (size_t i = 0; i < options_.levels.size(); ++i) {
    // With eight levels, the first six get {3, 1} and the last two {0, 0}.
    const int won = static_cast<int>(i) < kLevelsWon ? 1 : 0;
    before_.statsMap.Insert(options_.levels[i], {3 * won, won});
  }
  auto store = engine::SettingsStore::Open(store_);
  store->SetString(options_.progressKey, ProgressDocument::Write(before_));
  // CheckStore reads this value and FirstTimeInApp back, so the keys and values must agree with
  // it.
  store->SetInt("bonusStarsSAveId", kBonusStars);
  store->SetInt("FirstTimeInApp", 1);
  store->SetString("PLAYERPREFS_LOCALIZAION_LOCAL", "EN");
  store->SetInt("WheelSaveID", 1);
  store->Save();
}

engine::InputRecording MonkeyRun::MakeStream() {
  engine::InputRecording stream;
  int64_t from = 0;
  if (start_ == Start::MidLevel) {
    // The recorded level up to a point somewhere in its middle, with the level's own seed.
    const auto level = engine::InputRecording::Load(options_.levelRecording);
    if (level && level->seed() && !level->entries().empty()) {
      const auto& entries = level->entries();
      engine::Random pick(seed_);
      const int64_t last = entries.back().frame;
      // For a last frame of 1000 the cut falls between 250 and 750. It depends on the run's seed
      // alone, so the same seed cuts at the same frame.
      const int64_t cut = pick.Range(static_cast<int>(last / 4), static_cast<int>(3 * last / 4));
      for (const auto& entry : entries) {
        // Later events are dropped, so a press before the cut may lose its lift, and the random
        // input then starts with that pointer still down.
        if (entry.frame <= cut) stream.Add(entry);
      }
      stream.SetSeed(*level->seed());
      from = cut + 1;
    }
  }
  // Also the fallback for MidLevel: if the recording cannot be loaded, has no seed or is empty,
  // the run is random from frame 0.
  if (!stream.seed()) stream.SetSeed(seed_);
  // The random part has its full length after the cut: with a cut at 500 and 6000 frames it spans
  // 501 to 6501.
  MonkeyStream(seed_, stream).Play(from, from + options_.frames);
  return stream;
}

void MonkeyRun::CheckLog(std::vector<std::string>& problems) const {
  std::ifstream log(folder_ / "game.log");
  size_t errors = 0;
  for (std::string line; std::getline(log, line);) {
    const bool error = line.starts_with("[error]") || line.find("Sanitizer") != std::string::npos ||
                       line.find("runtime error") != std::string::npos;
    // The counter rises only for error lines, because && skips it otherwise. Eight errors give
    // five quoted lines and "3 more errors".
    if (error && ++errors <= kErrorsReported) problems.push_back("log: " + line);
  }
  if (errors > kErrorsReported)
    problems.push_back("log: " + std::to_string(errors - kErrorsReported) + " more errors");
}

void MonkeyRun::CheckStore(std::vector<std::string>& problems) const {
  for (const auto& entry : fs::directory_iterator(store_.parent_path())) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      problems.push_back("the store was found damaged and moved aside: " + entry.path().string());
  }
  if (!fs::exists(store_)) {
    problems.push_back("no store was written");
    return;
  }
  // Comes before SettingsStore opens the file, and a failure ends the checks, since values from a
  // damaged file would prove nothing.
  if (const std::string integrity = Integrity(store_); integrity != "ok") {
    problems.push_back("store integrity: " + integrity);
    return;
  }
  auto store = engine::SettingsStore::Open(store_);
  const auto after = ProgressDocument::Parse(store->GetString(options_.progressKey));
  if (!after.problem.empty()) problems.push_back("progress document: " + after.problem);
  // Only the Progress start filled before_; for the others a store without a progress document is
  // acceptable.
  if (start_ != Start::Progress) return;
  if (!after.stats) {
    problems.push_back("the progress document is gone");
    return;
  }
  for (const auto& [level, stat] : before_.statsMap) {
    const auto* now = after.stats->statsMap.Find(level);
    // Only a decrease is a loss. The random input may win levels, so higher counts are fine.
    if (!now || now->collectedStars < stat.collectedStars || now->playCounter < stat.playCounter)
      problems.push_back("progress lost on " + level);
  }
  if (store->GetInt("bonusStarsSAveId") < kBonusStars) problems.push_back("bonus stars lost");
  if (store->GetInt("FirstTimeInApp") != 1) problems.push_back("the first launch came back");
}

}  // namespace monkey
