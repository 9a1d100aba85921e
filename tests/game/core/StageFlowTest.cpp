#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ControllerOnTestMap.h"
#include "engine/store/SettingsStore.h"
#include "game/profiles/ChildProfiles.h"

namespace com::Orblin::Verdanta::Core {
namespace {

namespace fs = std::filesystem;

// SQLite's file change counter (bytes 24 to 27, big-endian): it moves once per committed write.
uint32_t Commits(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  uint32_t counter = 0;
  for (size_t i = 24; i < 28 && i < bytes.size(); ++i)
    counter = counter << 8 | static_cast<unsigned char>(bytes[i]);
  return counter;
}

class StageFlowTest : public ControllerOnTestMap {
 protected:
  void SetUp() override { Start(); }
};

// How a stage ends decides the unload's next step; only a completed Trace stage wins the level.
struct Ending {
  GameController::StageType stage;
  enum How { Completed, Restarted, Left } how;
  std::optional<GameController::StageType> next;  // none: back to the map
};

class StageFlowEndingTest : public StageFlowTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(StageFlowEndingTest, TheUnloadLoadsTheNextStageTheSameOneOrTheMap) {
  const Ending ending = GetParam();
  PlayTo(0, ending.stage);
  if (ending.how == Ending::Restarted) {
    controller->RestartStage(true);
    ASSERT_TRUE(harness->RunUntil([&] { return OnMap(); }, 3.0));
  } else {
    EndStage(ending.how == Ending::Completed ? kComplete : kFail);
  }
  harness->RunFor(1.5);

  EXPECT_EQ(StageShowing(), ending.next.has_value());
  if (ending.next) {
    EXPECT_EQ(controller->currentStage, *ending.next);
  }
  const bool won = ending.stage == StageType::Trace && ending.how == Ending::Completed;
  EXPECT_EQ(controller->copticDatabase.IsLevelCopmlete(LevelKey(0)), won);
  EXPECT_EQ(WheelCount(), won ? 1 : 0) << "the wheel counts won levels only";
  EXPECT_EQ(harness->log().Errors(), std::vector<std::string>{});
}

std::string Describe(const Ending& ending) {
  const char* stages[] = {"Play", "Trace", "Study", "Quiz"};  // by StageType value
  const char* hows[] = {"Completed", "Restarted", "Left"};
  return std::string(stages[static_cast<int>(ending.stage)]) + hows[ending.how];
}
void PrintTo(const Ending& ending, std::ostream* out) {
  *out << Describe(ending);
}
std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  return Describe(info.param);
}

using StageType = GameController::StageType;
INSTANTIATE_TEST_SUITE_P(
    EveryStage, StageFlowEndingTest,
    ::testing::Values(Ending{StageType::MiniGame, Ending::Completed, StageType::Study},
                      Ending{StageType::MiniGame, Ending::Restarted, StageType::MiniGame},
                      Ending{StageType::MiniGame, Ending::Left, std::nullopt},
                      Ending{StageType::Study, Ending::Completed, StageType::Quiz},
                      Ending{StageType::Study, Ending::Restarted, StageType::Study},
                      Ending{StageType::Study, Ending::Left, std::nullopt},
                      Ending{StageType::Quiz, Ending::Completed, StageType::Trace},
                      Ending{StageType::Quiz, Ending::Restarted, StageType::Quiz},
                      Ending{StageType::Quiz, Ending::Left, std::nullopt},
                      Ending{StageType::Trace, Ending::Completed, std::nullopt},
                      Ending{StageType::Trace, Ending::Restarted, StageType::Trace},
                      Ending{StageType::Trace, Ending::Left, std::nullopt}),
    EndingName);

// Frame by frame from the Trace stage's quit to the map, the file holds none of the won level
// or all of it (the progress, the wheel's count, the child's achievements), and it gets there
// in one commit: for the first child, whose keys are the game's old ones, and for a later one.
class WonLevelCommitTest : public StageFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(WonLevelCommitTest, AWonLevelReachesTheFileWholeInOneCommit) {
  ChildProfiles& children = ChildProfiles::Of(harness->world());
  for (int id = 1; id <= GetParam(); ++id) children.Add("child " + std::to_string(id), "lion");
  harness->RunFrames(2);
  const auto key = [&](std::string_view name) { return children.KeyFor(name); };
  PlayTo(0, StageType::Trace);
  const uint32_t before = Commits(storeFile);
  const std::string won = "\"" + LevelKey(0) + "\":{\"collectedStars\":3,\"playCounter\":1}";
  const std::string untouched = "\"" + LevelKey(0) + "\":{\"collectedStars\":0,\"playCounter\":0}";
  harness->Tap(kComplete);
  bool saved = false;
  for (int frame = 0; frame < 120 && !saved; ++frame) {
    harness->RunFrames(1);
    auto file = engine::SettingsStore::Open(storeFile);
    const std::string progress = file->GetString(key("COPTICDATABASE"));
    saved = progress.find(won) != std::string::npos;
    ASSERT_TRUE(saved || progress.find(untouched) != std::string::npos) << progress;
    ASSERT_EQ(file->GetInt(key("WheelSaveID")), saved ? 1 : 0) << "frame " << frame;
    const bool unlocked =
        file->GetString(key("achievements")).find(R"("firstlevel":{)") != std::string::npos;
    ASSERT_EQ(unlocked, saved) << "frame " << frame;
  }
  ASSERT_TRUE(saved);
  EXPECT_TRUE(OnMap());
  EXPECT_EQ(Commits(storeFile) - before, 1u);
}

INSTANTIATE_TEST_SUITE_P(FirstOrThirdChild, WonLevelCommitTest, ::testing::Values(1, 3));

// The wheel hears of every won level, replays included, once the Trace stage has unloaded.
TEST_F(StageFlowTest, EveryWonLevelCountsForTheWheelReplaysIncluded) {
  WinLevel(0);
  WinLevel(0);
  WinLevel(1);
  EXPECT_EQ(WheelCount(), 3);
  EXPECT_EQ(engine::SettingsStore::Open(storeFile)->GetInt("WheelSaveID"), 3);
  EXPECT_EQ(controller->copticDatabase.stats.statsMap.Find(LevelKey(0))->playCounter, 2);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
