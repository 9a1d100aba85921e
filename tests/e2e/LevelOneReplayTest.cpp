#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/input/InputRecording.h"
#include "engine/render/Texture.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ProgressDocument.h"

namespace com::Orblin::Verdanta::Core {
namespace {

namespace fs = std::filesystem;

const fs::path kRecording = QUILLORA_SOURCE_DIR "/tests/fixtures/level-one.rec";
// A replay that has not ended by then is stuck; it is killed within the test's own time limit.
constexpr double kProgramSeconds = 280;

// A data folder of its own, removed afterwards.
class ReplayDataDir {
 public:
  explicit ReplayDataDir(const std::string& run = "")
      : path_(fs::temp_directory_path() /
              ("quillora-level-one-" + std::to_string(::getpid()) + run)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ReplayDataDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs the program without a shell, its output into `log`; the exit status.
int RunProgram(const std::vector<std::string>& args, const fs::path& log) {
  return monkey::GameProcess::Run(args, log, kProgramSeconds).status;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ErrorLines(const fs::path& log) {
  std::ifstream in(log);
  std::vector<std::string> errors;
  // Matches the prefix at the start of a line, so "[error]" further along in a message does not
  // count.
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("[error]")) errors.push_back(line);
  return errors;
}

void UseOffscreenDrivers() {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef QUILLORA_PROGRAM_ASAN_OPTIONS
  ::setenv("ASAN_OPTIONS", QUILLORA_PROGRAM_ASAN_OPTIONS, 1);
#endif
}

TEST(LevelOneReplayTest, TheRecordedPlaythroughCompletesLevelOneInTheProgram) {
  const auto recording = engine::InputRecording::Load(kRecording);
  ASSERT_TRUE(recording) << kRecording;
  ASSERT_TRUE(recording->seed()) << "the recording carries its seed";
  ASSERT_FALSE(recording->entries().empty());
  // The last input is the trace's lift; the celebration and the way back to the map follow.
  const int64_t frames = recording->entries().back().frame + 8 * 60;

  ReplayDataDir data;
  const fs::path log = data.path() / "quillora.log";
  UseOffscreenDrivers();
  const int status =
      RunProgram({QUILLORA_BINARY, "--headless", "--replay", kRecording.string(), "--data-dir",
                  data.path().string(), "--frames", std::to_string(frames)},
                 log);
  ASSERT_EQ(status, 0) << ReadAll(log);

  auto store = engine::SettingsStore::Open(data.path() / "settings.db");
  ASSERT_TRUE(store);
  const ProgressDocument::Result progress =
      ProgressDocument::Parse(store->GetString("COPTICDATABASE"));
  ASSERT_TRUE(progress.stats) << ReadAll(log);
  EXPECT_EQ(progress.problem, "");
  const auto& levels = progress.stats->statsMap;
  ASSERT_GT(levels.size(), 1u);
  EXPECT_EQ(levels.at(0).value.collectedStars, 3) << ReadAll(log);
  EXPECT_EQ(levels.at(0).value.playCounter, 1);
  EXPECT_EQ(levels.at(1).value.playCounter, 0);
  EXPECT_EQ(store->GetInt("FirstTimeInApp"), 1);
  EXPECT_EQ(store->GetString("PLAYERPREFS_LOCALIZAION_LOCAL"), "EN");
  EXPECT_EQ(ErrorLines(log), std::vector<std::string>{});
}

// The frame a second after the quiz's steering finger went down: the recording's next-to-last
// press (the last one is the trace's stroke). The boat, the gates and the pictures drawn from
// the random source are all on the screen then.
int64_t MidQuizFrame(const engine::InputRecording& recording) {
  std::vector<int64_t> presses;
  for (const auto& entry : recording.entries())
    if (entry.event.kind == engine::InputEvent::Kind::PointerDown) presses.push_back(entry.frame);
  return presses.size() < 2 ? 0 : presses[presses.size() - 2] + 60;
}

// Everything the game draws at random comes from the seeded source, so one recording gives the
// same screen on every run, to the pixel.
TEST(LevelOneReplayTest, TwoReplaysOfTheRecordingDrawTheSamePixels) {
  const auto recording = engine::InputRecording::Load(kRecording);
  ASSERT_TRUE(recording) << kRecording;
  const int64_t frame = MidQuizFrame(*recording);
  ASSERT_GT(frame, 0) << "the recording has a quiz and a trace";
  UseOffscreenDrivers();

  std::vector<std::shared_ptr<engine::Texture>> shots;
  for (const std::string run : {"-a", "-b"}) {
    ReplayDataDir data(run);
    const fs::path log = data.path() / "quillora.log";
    const fs::path shot = data.path() / "mid-quiz.png";
    const int status = RunProgram(
        {QUILLORA_BINARY, "--headless", "--replay", kRecording.string(), "--data-dir",
         data.path().string(), "--frames", std::to_string(frame), "--screenshot", shot.string()},
        log);
    ASSERT_EQ(status, 0) << ReadAll(log);
    shots.push_back(engine::Texture::DecodePng(ReadAll(shot), shot.string()));
    ASSERT_TRUE(shots.back()) << shot;
  }
  ASSERT_EQ(shots[0]->width(), shots[1]->width());
  ASSERT_EQ(shots[0]->height(), shots[1]->height());
  const auto& first = shots[0]->pixels();
  const auto& second = shots[1]->pixels();
  ASSERT_EQ(first.size(), second.size());
  size_t differing = 0;
  for (size_t i = 0; i < first.size(); i += 4)
    differing += !std::equal(first.begin() + i, first.begin() + i + 4, second.begin() + i);
  EXPECT_EQ(differing, 0u) << "pixels that differ at frame " << frame;
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
