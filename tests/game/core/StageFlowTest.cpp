#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ControllerOnTestMap.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/FullDisk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/LevelCelebration.h"
#include "game/core/SaveFailedNotice.h"
#include "game/core/StageCurtain.h"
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

// A full disk: the won level waits in the store, the grown-ups see the notice, and the level
// reaches the file at the next save once there is space again, or as the game closes.
class FullDiskTest : public ControllerOnTestMap {
 protected:
  void SetUp() override {
    Start();
    disk.SetFull(true);
    WinLevel(0);
    disk.SetFull(false);
  }
  bool NoticeShows() {
    const auto* notice = harness->world().FindObjectOfType<SaveFailedNotice>();
    return notice && notice->message && notice->message->activeInHierarchy();
  }
  // Whether the file holds the level as won once, with three stars.
  bool SavedAsWon(const std::string& levelKey) const {
    const std::string won = "\"" + levelKey + "\":{\"collectedStars\":3,\"playCounter\":1}";
    const auto file = engine::SettingsStore::Open(storeFile);
    return file->GetString("COPTICDATABASE").find(won) != std::string::npos;
  }

  engine::testing::FullDisk disk;  // opened before the store, which it must see
};

TEST_F(FullDiskTest, TheWonLevelWaitsWithANoticeAndLandsAtTheNextSave) {
  EXPECT_FALSE(SavedAsWon(LevelKey(0)));
  EXPECT_EQ(controller->copticDatabase.GetStars(LevelKey(0)), 3) << "the map still shows it";
  EXPECT_TRUE(NoticeShows());
  WinLevel(1);
  EXPECT_TRUE(SavedAsWon(LevelKey(0)));
  EXPECT_TRUE(SavedAsWon(LevelKey(1)));
  EXPECT_FALSE(NoticeShows());
}

TEST_F(FullDiskTest, TheWonLevelLandsAsTheGameCloses) {
  const std::string levelKey = LevelKey(0);
  ASSERT_FALSE(SavedAsWon(levelKey));
  harness.reset();
  EXPECT_TRUE(SavedAsWon(levelKey));
}

// The celebration shows what is stored: it starts only once the won level is in the file, counts
// the new stars in, and a tap ends it at once without opening a level under the finger.
TEST_F(StageFlowTest, TheCelebrationPlaysAfterTheSaveAndATapSkipsIt) {
  engine::World& world = harness->world();
  engine::Object& canvas = world.CreateObject("Rewards Canvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = 20;
  LevelCelebration& celebration =
      world.CreateObject("Level Celebration", &canvas.transform()).AddComponent<LevelCelebration>();
  for (int i = 0; i < 3; ++i) {
    engine::Object& star = world.CreateObject("Star", &celebration.transform());
    star.AddComponent<engine::RectTransform>();
    celebration.flyingStars.emplace_back(&star.AddComponent<engine::Image>());
    star.SetActive(false);
  }
  engine::Object& counter = world.CreateObject("Counter", &canvas.transform());
  celebration.starCounter = &counter.AddComponent<engine::RectTransform>();
  celebration.starCounterText = &counter.AddComponent<engine::TextLabel>();
  controller->levelCelebration = &celebration;

  PlayTo(0, StageType::Trace);
  harness->Tap(kComplete);
  const std::string won = "\"" + LevelKey(0) + "\":{\"collectedStars\":3";
  ASSERT_TRUE(harness->RunUntil(
      [&] {
        if (!celebration.playing()) return false;
        const std::string file =
            engine::SettingsStore::Open(storeFile)->GetString("COPTICDATABASE");
        EXPECT_NE(file.find(won), std::string::npos) << "the level is stored before it plays";
        return true;
      },
      3.0));
  EXPECT_EQ(celebration.starCounterText->text, "0");
  ASSERT_TRUE(harness->RunUntil([&] { return celebration.starCounterText->text == "1"; }, 2.0));
  EXPECT_TRUE(controller->blocker->enabled()) << "the map waits for the celebration";

  harness->Tap(kLevelButtons[1]);
  harness->RunFrames(2);
  EXPECT_FALSE(celebration.playing());
  EXPECT_EQ(celebration.starCounterText->text, "3");
  EXPECT_FALSE(controller->blocker->enabled());
  for (const auto& star : celebration.flyingStars) EXPECT_FALSE(star->object().activeSelf());
  harness->RunFor(1.5);
  EXPECT_TRUE(OnMap()) << "the skipping tap opened no level";
}

// From the moment a stage ends to the moment the next one is there, the curtain covers the
// screen; it lifts once the scene has loaded.
TEST_F(StageFlowTest, ACurtainCoversTheScreenFromOneStageToTheNext) {
  engine::World& world = harness->world();
  engine::Object& canvas = world.CreateObject("Overlay Canvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
  engine::Object& cover = world.CreateObject("Stage Curtain", &canvas.transform());
  StageCurtain& curtain = cover.AddComponent<StageCurtain>();
  curtain.canvasGroup = &cover.AddComponent<engine::CanvasGroup>();
  cover.SetActive(false);
  controller->stageCurtain = &curtain;

  harness->Tap(kLevelButtons[0]);
  harness->RunFrames(2);
  EXPECT_TRUE(curtain.covering()) << "from the map to the first stage";
  ASSERT_TRUE(harness->RunUntil([&] { return StageShowing(); }, 3.0));
  harness->RunFor(0.4);
  EXPECT_FALSE(cover.activeSelf());

  harness->Tap(kComplete);
  ASSERT_TRUE(harness->RunUntil([&] { return OnMap(); }, 3.0)) << "the stage did not unload";
  bool covered = curtain.covering();
  for (int frame = 0; frame < 180 && !StageShowing(); ++frame) {
    harness->RunFrames(1);
    covered = covered && (curtain.covering() || StageShowing());
  }
  ASSERT_TRUE(StageShowing());
  EXPECT_EQ(controller->currentStage, StageType::Study);
  EXPECT_TRUE(covered) << "the curtain was down the whole time between the scenes";
  harness->RunFor(0.4);
  EXPECT_FALSE(cover.activeSelf()) << "and lifts once the next one is there";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
