#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputRecording.h"
#include "game/core/CopticDatabase.h"

namespace monkey {

// Where a run starts: a fresh install, a store with progress in it, or the middle of the
// recorded level-one playthrough.
enum class Start { Fresh, Progress, MidLevel };
const char* StartName(Start start);

// One monkey run: the start's store and input stream prepared in a folder of the run's own, the
// game played on them, then every check. The stream is written as a recording in that folder,
// so a failed run replays with --replay.
class MonkeyRun {
 public:
  struct Options {
    std::filesystem::path game;
    // Levels in play order and the key of the progress document, from the content file.
    std::vector<std::string> levels;
    std::string progressKey;
    std::filesystem::path levelRecording;
    int64_t frames = 6000;
    double timeoutSeconds = 300;
  };
  struct Result {
    // Empty when the run was clean.
    std::vector<std::string> problems;
    size_t events = 0;
  };

  MonkeyRun(const Options& options, uint64_t seed, Start start, std::filesystem::path folder);

  Result Play();

 private:
  void PrepareStore();
  engine::InputRecording MakeStream();
  void CheckLog(std::vector<std::string>& problems) const;
  void CheckStore(std::vector<std::string>& problems) const;

  const Options& options_;
  uint64_t seed_;
  Start start_;
  std::filesystem::path folder_;
  std::filesystem::path store_;
  // The progress the run started with; nothing is ever lost from it.
  com::Orblin::Verdanta::Core::CopticDatabase::Stats before_;
};

}  // namespace monkey
