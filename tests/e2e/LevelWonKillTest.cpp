// A won level is saved whole or not at all. Each round replays the recorded level one in the
// real program on a fresh data folder and SIGKILLs it at a seeded moment after the trace's
// scoring line; the store it leaves must hold all of the level's outcome or none of it.
//
// Kill moments are drawn two ways, so that they land before, inside and between the saves that
// follow the scoring: a seeded time after the scoring line, or a seeded time after a seeded one
// of the store file's changes (watched with inotify). A first, unkilled round measures how long
// the saves take to start and how many file changes they make.
//
// CI runs 3 rounds. Under the sanitizers it runs none unless asked: a replay takes some 40 s
// there, and the replay test already runs the program under them. The long form
// (docs/game/testing.md) sets QUILLORA_KILL_ROUNDS and QUILLORA_KILL_SEED.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputRecording.h"
#include "engine/services/CloudProgress.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"
#include "game/core/ProgressDocument.h"

extern char** environ;

namespace com::Orblin::Verdanta::Core {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

const fs::path kLevelOneRecording = QUILLORA_SOURCE_DIR "/tests/fixtures/level-one.rec";
constexpr std::string_view kScoringLine = "[info] acuuraccy = ";

int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// What a won level one changes in the store.
struct LevelOutcome {
  int collectedStars = 0;
  int playCounter = 0;
  int wheelCounter = 0;
  bool firstLevelUnlocked = false;
  int64_t starAchievement = 0;  // "c9Stars", one of the star achievements
  int64_t bestScore = 0;        // "HallofFame"
  // The same two in the first child's own record ("achievements").
  bool childFirstLevelUnlocked = false;
  int64_t childStarAchievement = 0;
  bool operator==(const LevelOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LevelOutcome& o) {
  return out << "{stars " << o.collectedStars << ", plays " << o.playCounter << ", wheel "
             << o.wheelCounter << ", firstlevel " << o.firstLevelUnlocked << ", c9Stars "
             << o.starAchievement << ", best " << o.bestScore << ", the child's firstlevel "
             << o.childFirstLevelUnlocked << " and c9Stars " << o.childStarAchievement << "}";
}

constexpr LevelOutcome kNone{0, 0, 0, false, 0, 0, false, 0};
constexpr LevelOutcome kAll{3, 1, 1, true, 3, 3, true, 3};

std::optional<LevelOutcome> ReadOutcome(const engine::SettingsStore& store) {
  const ProgressDocument::Result progress =
      ProgressDocument::Parse(store.GetString("COPTICDATABASE"));
  std::string error;
  const auto cloud =
      engine::CloudProgress::FromJson(store.GetString("engine.cloud.progress"), error);
  const std::string childText = store.GetString("achievements");
  const auto child = childText.empty() ? engine::CloudProgress{}
                                       : engine::CloudProgress::FromJson(childText, error);
  if (!progress.stats || !cloud || !child) return std::nullopt;
  const CopticDatabase::Stat* level = progress.stats->statsMap.Find("level_01");
  if (!level) return std::nullopt;
  return LevelOutcome{level->collectedStars,           level->playCounter,
                      store.GetInt("WheelSaveID", 0),  cloud->IsUnlocked("firstlevel"),
                      cloud->Progress("c9Stars"),      cloud->BestScore("HallofFame").value_or(0),
                      child->IsUnlocked("firstlevel"), child->Progress("c9Stars")};
}

// The program replaying the recording, its output on a pipe.
class Replay {
 public:
  Replay(const fs::path& dataDir, int64_t frames) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    const std::vector<std::string> args = {
        QUILLORA_BINARY, "--headless",     "--replay", kLevelOneRecording.string(),
        "--data-dir",    dataDir.string(), "--frames", std::to_string(frames)};
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = out[0];
  }
  ~Replay() {
    Kill();
    Wait();
    if (output_ >= 0) close(output_);
  }
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  bool started() const { return pid_ > 0 && output_ >= 0; }
  int output() const { return output_; }
  void Kill() {
    if (pid_ > 0 && !status_) kill(pid_, SIGKILL);
  }
  // The exit status, or minus the signal that ended it.
  int Wait() {
    int status = 0;
    if (pid_ > 0 && !status_ && waitpid(pid_, &status, 0) == pid_)
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_.value_or(-1);
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::optional<int> status_;
};

// When to kill: `delay` after the scoring line (`afterChange` 0) or after that change of the
// store file.
struct KillPlan {
  int afterChange = 0;
  microseconds delay{0};
};

struct RoundResult {
  bool scored = false;           // the scoring line came
  bool exitedEarly = false;      // the program ended by itself before the kill moment
  int status = 0;                // exit status, or minus the signal
  microseconds firstChange{-1};  // from the scoring line to the store file's first change
  int changes = 0;               // changes of the store file after the scoring line
  std::string log;
};

// Counts the changes of "settings.db" and its journal, once watching has started.
class StoreWatch {
 public:
  StoreWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~StoreWatch() { close(fd_); }
  StoreWatch(const StoreWatch&) = delete;
  StoreWatch& operator=(const StoreWatch&) = delete;

  bool Start(const fs::path& folder) {
    return inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE) >= 0;
  }
  int fd() const { return fd_; }
  // The store's changes among the events waiting.
  int Drain() {
    alignas(inotify_event) char buffer[4096];
    int changes = 0;
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len && std::string_view(event->name).starts_with("settings.db")) ++changes;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return changes;
  }

 private:
  int fd_;
};

// The program's output as it comes, and whether it has told of a finished tracing yet.
class Output {
 public:
  explicit Output(int fd) : fd_(fd) {}
  // False at the end of the output.
  bool Read() {
    char buffer[4096];
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got > 0) text_.append(buffer, static_cast<size_t>(got));
    return got > 0;
  }
  // True once a scoring line above 70 % has come.
  bool Scored() {
    for (size_t end; !scored_ && (end = text_.find('\n', scanned_)) != std::string::npos;
         scanned_ = end + 1) {
      const std::string_view line(text_.data() + scanned_, end - scanned_);
      scored_ = line.starts_with(kScoringLine) &&
                std::atof(std::string(line.substr(kScoringLine.size())).c_str()) > 0.7;
    }
    return scored_;
  }
  const std::string& text() const { return text_; }

 private:
  int fd_;
  std::string text_;
  size_t scanned_ = 0;
  bool scored_ = false;
};

// One run of the program, killed as `plan` says, or left to finish when there is no plan.
RoundResult PlayRound(const fs::path& dataDir, int64_t frames, std::optional<KillPlan> plan) {
  RoundResult result;
  StoreWatch watch;
  Replay replay(dataDir, frames);
  if (!replay.started()) return result;
  Output output(replay.output());
  Clock::time_point scoredAt{};
  std::optional<Clock::time_point> killAt;
  for (bool open = true; open && (!killAt || Clock::now() < *killAt);) {
    pollfd fds[2] = {{replay.output(), POLLIN, 0}, {watch.fd(), POLLIN, 0}};
    timespec wait{1, 0};
    if (killAt) {
      const int64_t left = std::max<int64_t>(
          0, std::chrono::duration_cast<std::chrono::nanoseconds>(*killAt - Clock::now()).count());
      wait = {static_cast<time_t>(left / 1'000'000'000), static_cast<long>(left % 1'000'000'000)};
    }
    ppoll(fds, 2, &wait, nullptr);
    if (fds[0].revents) open = output.Read();
    if (!result.scored && output.Scored()) {
      result.scored = true;
      scoredAt = Clock::now();
      watch.Start(dataDir);
      if (plan && plan->afterChange == 0) killAt = scoredAt + plan->delay;
    }
    if (fds[1].revents & POLLIN) {
      const int before = result.changes;
      result.changes += watch.Drain();
      if (before == 0 && result.changes > 0)
        result.firstChange = std::chrono::duration_cast<microseconds>(Clock::now() - scoredAt);
      if (plan && plan->afterChange > before && plan->afterChange <= result.changes)
        killAt = Clock::now() + plan->delay;
    }
  }
  replay.Kill();
  result.status = replay.Wait();
  result.exitedEarly = result.status >= 0;
  result.changes += watch.Drain();
  while (output.Read()) {
  }
  result.log = output.text();
  return result;
}

TEST(LevelWonKillTest, EveryKilledRunLeavesAllOfTheWonLevelOrNoneOfIt) {
  const auto recording = engine::InputRecording::Load(kLevelOneRecording);
  ASSERT_TRUE(recording) << kLevelOneRecording;
  ASSERT_FALSE(recording->entries().empty());
  const int64_t frames = recording->entries().back().frame + 8 * 60;
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef QUILLORA_PROGRAM_ASAN_OPTIONS
  ::setenv("ASAN_OPTIONS", QUILLORA_PROGRAM_ASAN_OPTIONS, 1);
#endif
  const int rounds = EnvironmentNumber("QUILLORA_KILL_ROUNDS", QUILLORA_KILL_ROUNDS_IN_CI);
  const int seed = EnvironmentNumber("QUILLORA_KILL_SEED", 20250611);
  if (rounds <= 0) GTEST_SKIP() << "no kill rounds asked for (QUILLORA_KILL_ROUNDS)";

  // The unkilled round: the whole outcome arrives, and the saves' timing is measured.
  RoundResult calibration;
  {
    engine::TempFolder data;
    calibration = PlayRound(data.path(), frames, std::nullopt);
    ASSERT_TRUE(calibration.scored) << calibration.log;
    ASSERT_EQ(calibration.status, 0) << calibration.log;
    ASSERT_GT(calibration.changes, 0) << "the won level was not saved";
    auto store = engine::SettingsStore::Open(data.path() / "settings.db");
    ASSERT_EQ(ReadOutcome(*store), kAll) << calibration.log;
  }

  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  std::uniform_int_distribution<int> change(0, calibration.changes);
  std::uniform_int_distribution<int64_t> beforeSaves(0, calibration.firstChange.count() * 3 / 2);
  std::uniform_int_distribution<int64_t> withinSaves(0, 3000);
  int none = 0, all = 0, partial = 0, exitedEarly = 0;
  for (int round = 0; round < rounds; ++round) {
    KillPlan plan;
    plan.afterChange = change(random);
    plan.delay = microseconds(plan.afterChange == 0 ? beforeSaves(random) : withinSaves(random));
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ": kill " +
                 std::to_string(plan.delay.count()) + " us after " +
                 (plan.afterChange ? "store change " + std::to_string(plan.afterChange)
                                   : std::string("the scoring line")));
    engine::TempFolder data;
    const RoundResult result = PlayRound(data.path(), frames, plan);
    ASSERT_TRUE(result.scored) << result.log;
    ASSERT_TRUE(result.exitedEarly ? result.status == 0 : result.status == -SIGKILL)
        << "status " << result.status << "\n"
        << result.log;
    exitedEarly += result.exitedEarly;

    engine::LogCapture log;
    auto store = engine::SettingsStore::Open(data.path() / "settings.db");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "the killed store opens cleanly";
    const std::optional<LevelOutcome> outcome = ReadOutcome(*store);
    ASSERT_TRUE(outcome) << "the progress or the achievements cannot be read";
    EXPECT_TRUE(*outcome == kNone || *outcome == kAll)
        << "part of the level was saved: " << *outcome;
    (*outcome == kAll ? all : *outcome == kNone ? none : partial) += 1;
  }
  std::cout << "[ kill test ] seed " << seed << ": " << rounds << " rounds, " << none
            << " with none of the level, " << all << " with all of it, " << partial
            << " with part of it (" << exitedEarly << " ended before the kill); the saves start "
            << calibration.firstChange.count()
            << " us after the scoring line and change the store file " << calibration.changes
            << " times\n";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
