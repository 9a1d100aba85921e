#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestStageEnder.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeCloudGames.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"
#include "game/core/Vibration.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// The test map has three level buttons along the top and stand-in stages that end on a tap:
// right half completed, left half not.
constexpr engine::Vec2 kComplete{1000, 100};
constexpr engine::Vec2 kFail{100, 100};
// Centres of the three buttons, 300 apart; the index is also the index of the level that the
// button opens.
const engine::Vec2 kLevelButtons[] = {{340, 560}, {640, 560}, {940, 560}};

engine::testing::World::Options Folders() {
  engine::testing::World::Options options;
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
  return options;
}

class GameControllerTest : public ::testing::Test {
 protected:
  // The component types are registered and the vibration attached before the scene is loaded, and
  // the controller is picked up after a few frames have run. Googletest's ASSERT macros cannot be
  // used in a constructor, so a failed load is recorded with EXPECT and may leave the controller
  // null.
  GameControllerTest() {
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
    Vibration::Attach(harness.world());
    EXPECT_TRUE(harness.LoadScene("ControllerMain"));
    harness.RunFrames(3);
    controller = GameController::Instance.get();
  }
  // The body runs before the members are destroyed, so Vibration lets go of the world while the
  // world still exists. The switch is turned on again because it is static: a test that turned it
  // off would otherwise silence the next one in the same process.
  ~GameControllerTest() override {
    Vibration::Detach();
    Vibration::EnableVibrate();
  }

  const CopticDatabase& database() const { return controller->copticDatabase; }
  std::string Label(const char* name) {
    return harness.world()
        .Find(std::string("Canvas/") + name)
        ->GetComponent<engine::TextLabel>()
        ->text;
  }
  const std::string& FirstLevel() const { return database().levels.at(0).key; }
  const std::string& SecondLevel() const { return database().levels.at(1).key; }

  // Waits for the stage to load (1 s), then ends it with a tap.
  void EndStage(engine::Vec2 where) {
    ASSERT_TRUE(harness.RunUntil([&] { return harness.scenes().sceneCount() >= 2; }, 3.0))
        << "stage did not load";
    // A loaded scene gets two frames to start before the tap that is meant for its stage.
    harness.RunFrames(2);
    harness.Tap(where);
    // Back to one scene means that the stage is gone. If more stages follow, the next one loads by
    // itself, so calls can be chained without tapping the map again.
    ASSERT_TRUE(harness.RunUntil([&] { return harness.scenes().sceneCount() == 1; }, 3.0))
        << "stage did not unload";
    harness.RunFrames(1);
  }
  // Takes one tap point per stage, in play order: mini-game, Study, Quiz, Trace. A failed
  // assertion inside EndStage leaves that call alone, and the loop goes on with the next point.
  void PlayWholeLevel(int button, const std::vector<engine::Vec2>& stages) {
    harness.Tap(kLevelButtons[button]);
    harness.RunFrames(2);
    for (engine::Vec2 where : stages) EndStage(where);
  }
  bool OnMap() { return harness.scenes().sceneCount() == 1; }

  engine::testing::World harness{Folders()};
  GameController* controller = nullptr;
};

TEST_F(GameControllerTest, FreshInstallOpensOnlyTheFirstLevelWithTheAvatarOnIt) {
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(harness.store().HasKey("FirstTimeInApp"))
      << "written by the language panel once the child has chosen";
  EXPECT_EQ(controller->lastLockedIndex, 0);
  EXPECT_EQ(Label("Stars"), "0");
  EXPECT_EQ(Label("Levels"), "0/3");
  engine::RectTransform& avatar = *controller->avatarImageHolder;
  // The avatar is a child of the current level's button and sits 200 units above its anchor, so
  // moving it to another level means changing its parent.
  EXPECT_EQ(avatar.transform().parent(), &controller->levelButtonControllers[0]->transform());
  EXPECT_EQ(avatar.anchoredPosition, engine::Vec2(0, 200));
  EXPECT_FALSE(harness.log().ContainsError("GameController"));
}

// The controller only reads the first-launch flag: a game closed on the panel offers it again.
TEST(GameControllerLaunchTest, TheLanguagePanelShowsUntilTheFirstLaunchIsRecorded) {
  struct Case {
    int firstTimeInApp;
    bool panelShown;
  } cases[] = {{0, true}, {1, false}};
  quillora::RegisterGameComponents();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstTimeInApp);
    engine::testing::World harness{Folders()};
    // The first case leaves the key out altogether, as on a fresh install; reading it back further
    // down then gives 0.
    if (c.firstTimeInApp) harness.store().SetInt("FirstTimeInApp", c.firstTimeInApp);
    ASSERT_TRUE(harness.LoadScene("ControllerMain"));
    harness.RunFrames(2);
    engine::Object* holder = harness.world().Find("Panel Holder");
    EXPECT_EQ(holder != nullptr, c.panelShown) << "the panel's parent goes with it";
    if (holder) {
      EXPECT_TRUE(holder->transform().children().at(0)->object().activeSelf());
    }
    // Loading the map must leave the flag as it was: still 0 with the panel showing, still 1
    // without it.
    EXPECT_EQ(harness.store().GetInt("FirstTimeInApp"), c.firstTimeInApp);
  }
}

TEST_F(GameControllerTest, FinishingAllFourStagesCompletesTheLevelWithThreeStars) {
  PlayWholeLevel(0, {kComplete, kComplete, kComplete, kComplete});
  EXPECT_TRUE(OnMap());
  EXPECT_EQ(database().stats.statsMap.Find(FirstLevel())->playCounter, 1);
  EXPECT_EQ(database().GetStars(FirstLevel()), 3);
  // Finishing level 0 moves the index on to 1, and the avatar follows to the second button.
  EXPECT_EQ(controller->lastLockedIndex, 1);
  EXPECT_EQ(controller->avatarImageHolder->transform().parent(),
            &controller->levelButtonControllers[1]->transform());
  EXPECT_EQ(Label("Stars"), "3");
  EXPECT_EQ(Label("Levels"), "1/3");
  auto& cloud = harness.world().Service<engine::ServiceFakes>().cloudGames();
  EXPECT_TRUE(cloud.IsUnlocked("firstlevel"));
  EXPECT_EQ(cloud.Progress("c9Stars"), 3);
  // The saved document holds exactly what the map shows.
  const std::string saved = harness.store().GetString("COPTICDATABASE");
  EXPECT_NE(saved.find("\"" + FirstLevel() + "\":{\"collectedStars\":3,\"playCounter\":1}"),
            std::string::npos);
  // A level that was never played is written too, with zero stars and plays.
  EXPECT_NE(saved.find("\"" + SecondLevel() + "\":{\"collectedStars\":0,\"playCounter\":0}"),
            std::string::npos);
}

TEST_F(GameControllerTest, ReplaysAddStarsAndSkippingTheMiniGameBringsNone) {
  PlayWholeLevel(0, {kComplete, kComplete, kComplete, kComplete});
  PlayWholeLevel(0, {kComplete, kComplete, kComplete, kComplete});
  // Stars add up over replays, 3 + 3 = 6, and are not capped at the three of one play.
  EXPECT_EQ(database().GetStars(FirstLevel()), 6);
  EXPECT_EQ(database().stats.statsMap.Find(FirstLevel())->playCounter, 2);

  harness.Tap(kLevelButtons[1]);
  harness.RunUntil([&] { return harness.scenes().sceneCount() >= 2; }, 3.0);
  controller->QuitMiniGame(true, 0);  // the skip button's call
  // The mini-game scene may still be unloading after the quit. Waiting for the stage to change
  // keeps EndStage from taking that scene for the next stage and tapping it.
  harness.RunUntil([&] { return controller->currentStage == GameController::StageType::Study; },
                   3.0);
  // Three stages remain, since the mini-game was ended by the direct call above.
  for (int stage = 0; stage < 3; ++stage) EndStage(kComplete);
  // Being complete does not depend on stars: the level counts as finished with none.
  EXPECT_TRUE(database().IsLevelCopmlete(SecondLevel()));
  EXPECT_EQ(database().GetStars(SecondLevel()), 0);
}

TEST_F(GameControllerTest, RestartsKeepTheMiniGameStarsExceptInThePlayStage) {
  harness.Tap(kLevelButtons[0]);
  harness.RunFrames(2);
  EndStage(kComplete);  // mini-game: 3 stars
  ASSERT_TRUE(harness.RunUntil([&] { return harness.scenes().sceneCount() >= 2; }, 3.0));
  controller->RestartStage(true);  // restart the Study stage
  // The scene count alone would be met by the old scene that is still loaded, so the wait also
  // needs restartStage to be cleared. The limit of 4 seconds leaves room for an unload followed by
  // a load.
  ASSERT_TRUE(harness.RunUntil(
      [&] { return harness.scenes().sceneCount() >= 2 && !controller->restartStage; }, 4.0));
  EXPECT_EQ(controller->currentStage, GameController::StageType::Study);
  EXPECT_EQ(controller->currentMiniGameStars, 3);
  controller->QuitGame();  // home: nothing is recorded
  ASSERT_TRUE(harness.RunUntil([&] { return OnMap(); }, 3.0));
  harness.RunFrames(2);
  EXPECT_FALSE(database().IsLevelCopmlete(FirstLevel()));
  EXPECT_EQ(database().GetStars(FirstLevel()), 0);

  harness.Tap(kLevelButtons[0]);
  harness.RunFrames(2);
  ASSERT_TRUE(harness.RunUntil([&] { return harness.scenes().sceneCount() >= 2; }, 3.0));
  controller->RestartStage(true);  // restart the Play stage
  // Checked without running a frame: restarting the mini-game drops its stars within the call,
  // whereas the Study restart above kept the 3 already won.
  EXPECT_EQ(controller->currentMiniGameStars, 0);
  ASSERT_TRUE(harness.RunUntil(
      [&] { return harness.scenes().sceneCount() >= 2 && !controller->restartStage; }, 4.0));
  EXPECT_EQ(controller->currentStage, GameController::StageType::MiniGame);
}

// The first quit is accepted and starts the unload. The second quit and the restart arrive before
// any frame has run, and both must be refused with a log line. Were the second quit counted, the
// level could end with 6 stars or skip a stage.
TEST_F(GameControllerTest, ASecondQuitOfTheSameStageIsIgnoredSoNothingCountsTwice) {
  harness.Tap(kLevelButtons[0]);
  harness.RunFrames(2);
  ASSERT_TRUE(harness.RunUntil([&] { return harness.scenes().sceneCount() >= 2; }, 3.0));
  controller->QuitMiniGame(true, 3);
  controller->QuitMiniGame(true, 3);  // a double tap on skip
  controller->RestartStage(true);     // pause, then restart during the unload
  EXPECT_EQ(harness.log().Count("this quit is ignored"), 1);
  EXPECT_EQ(harness.log().Count("this restart is ignored"), 1);
  harness.RunUntil([&] { return controller->currentStage == GameController::StageType::Study; },
                   3.0);
  for (int stage = 0; stage < 3; ++stage) EndStage(kComplete);
  EXPECT_EQ(database().stats.statsMap.Find(FirstLevel())->playCounter, 1);
  EXPECT_EQ(database().GetStars(FirstLevel()), 3);
}

TEST_F(GameControllerTest, LevelsRotateThroughTheMiniGamesLeavingOutTheDemo) {
  // Starts the level, reads the chosen mini-game's key while it is still set, then quits and runs
  // two seconds so that the map is back before the next level starts.
  const auto miniGameOf = [&](const std::string& level) {
    controller->PlayMiniGame("", level);
    const std::string key = controller->currentKeyMiniGame.value_or("");
    controller->QuitGame();
    harness.RunFor(2);
    return key;
  };
  EXPECT_EQ(miniGameOf(database().levels.at(0).key), "first");
  EXPECT_EQ(miniGameOf(database().levels.at(1).key), "second");
  // Two mini-games take part in the rotation, so the third level comes round to the first one
  // again.
  EXPECT_EQ(miniGameOf(database().levels.at(2).key), "first");
}

TEST_F(GameControllerTest, AStageSceneThatFailsToLoadReturnsToAUsableMap) {
  // Only the Study entry is spoiled, so the mini-game before it still plays normally and the
  // failure comes in the middle of a level.
  controller->stages["Study"].sceneName = "NoSuchScene";
  harness.Tap(kLevelButtons[0]);
  harness.RunFrames(2);
  EndStage(kComplete);
  harness.RunFor(2);
  EXPECT_TRUE(harness.log().ContainsError("did not load; back to the map"));
  EXPECT_TRUE(OnMap());
  // The blocker covers the map while a stage is on its way. If a failed load left it enabled, the
  // child would be stuck on a map that ignores taps.
  EXPECT_FALSE(controller->blocker->enabled()) << "the map takes taps again";
  EXPECT_TRUE(controller->levelButtonControllers[0]->GetComponent<engine::Button>() != nullptr);
}

TEST_F(GameControllerTest, AnEmptyMiniGameTableLogsAndLeavesTheMapUsable) {
  controller->miniGames.clear();
  controller->PlayMiniGame("", FirstLevel());
  EXPECT_TRUE(harness.log().ContainsError("no mini-game to play"));
  harness.RunFor(2);
  EXPECT_TRUE(OnMap());
  // No stage was started, so nothing will unload later and release the blocker; the early way out
  // has to leave it off by itself.
  EXPECT_FALSE(controller->blocker->enabled());
}

TEST_F(GameControllerTest, MoreButtonsThanLevelsHidesTheExtraButtonsButCountsThemAll) {
  // The shorter map is filled first and moved in afterwards, because its entries are read from the
  // very map that it replaces.
  engine::OrderedMap<CopticLevel> two;
  for (size_t i = 0; i < 2; ++i) {
    const auto& entry = database().levels.at(i);
    two.Insert(entry.key, entry.value);
  }
  controller->copticDatabase.levels = std::move(two);
  controller->RefreshLevels(false);
  controller->ShowMap(true);
  EXPECT_TRUE(controller->levelButtonControllers[1]->object().activeSelf());
  EXPECT_FALSE(controller->levelButtonControllers[2]->object().activeSelf());
  // The total is the number of buttons, 3, although two levels are left and the third button is
  // hidden.
  EXPECT_EQ(Label("Levels"), "0/3");
}

// Resuming hides the menu after a delay. The second pause comes 0.2 seconds into that delay, and
// the following second is long enough for a leftover hide to strike, so the menu stays open only
// if the new pause cancels it.
TEST_F(GameControllerTest, PausingRightAfterAResumeKeepsThePauseMenuOpen) {
  engine::Object& menu = *controller->animationMenuPause;
  controller->PauseGame();
  EXPECT_TRUE(menu.activeSelf());
  controller->ResumeGame();
  harness.RunFor(0.2);
  controller->PauseGame();
  harness.RunFor(1.0);
  EXPECT_TRUE(menu.activeSelf());
  auto& vibration = harness.world().Service<engine::ServiceFakes>().vibration();
  // Pause, resume and pause again each buzz for 35, which makes three entries.
  EXPECT_EQ(vibration.durations(), (std::vector<int64_t>{35, 35, 35}));
  controller->ResumeGame();
  harness.RunFor(1.0);
  EXPECT_FALSE(menu.activeSelf());
}

TEST_F(GameControllerTest, TheVibrationSwitchSilencesPauseAndResume) {
  auto& vibration = harness.world().Service<engine::ServiceFakes>().vibration();
  Vibration::DisableVibrate();
  controller->PauseGame();
  controller->ResumeGame();
  EXPECT_TRUE(vibration.durations().empty());
  Vibration::EnableVibrate();
  controller->PauseGame();
  // The 20 comes from switching vibration on, which gives a short buzz of its own, and the 35 from
  // the pause after it. The pause and resume made while it was off are not replayed.
  EXPECT_EQ(vibration.durations(), (std::vector<int64_t>{20, 35}));
}

// The content file is an asset: a root given to the harness supplies it, and a file that no root
// has is reported naming the controller that asked.
TEST(GameControllerContentTest, TheContentIsReadThroughTheAssetStore) {
  quillora::RegisterGameComponents();
  engine::TempFolder root;
  std::filesystem::create_directories(root.path() / "content");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a harness reads it.
  std::ofstream(root.path() / "content" / "one.json") << R"({
    "letters": { "letter_mi_small": { "COP": { "text": "ⲙ" }, "EN": { "text": "Small Mi" } } },
    "levels": { "level_02": { "keyLetter": "letter_mi_small",
                              "copticWord": { "COP": { "text": "ⲙ" } }, "copticSentence": {} } }
  })";
  for (const char* file : {"content/one.json", "content/none.json"}) {
    SCOPED_TRACE(file);
    engine::testing::World harness({.assetRoots = {root.path()}});
    engine::Object& object = harness.world().CreateObject("Controller");
    // The object is inactive while the component is added, so that the controller does not start
    // before its file name is set. Activating it afterwards reads the content at once, which is
    // why the level count can be checked without running a frame.
    object.SetActive(false);
    auto& controller = object.AddComponent<GameController>();
    controller.copticDatabaseFile = file;
    object.SetActive(true);
    const bool found = std::string(file) == "content/one.json";
    EXPECT_EQ(controller.copticDatabase.levels.size(), found ? 1u : 0u);
    // The message names the file, the component type and the object. It stops before the folder
    // list, which depends on the temporary path. It must appear once for the absent file and not
    // at all for the one that is found.
    EXPECT_EQ(harness.log().Count("Content file \"content/none.json\" asked for by GameController "
                                  "on 'Controller': no content/none.json in "),
              found ? 0 : 1);
  }
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
