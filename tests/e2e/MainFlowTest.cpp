#include <gtest/gtest.h>

#include "TestStageEnder.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/LevelButtonController.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// The real start and "Main" scenes, with stand-in stages that end on a tap (right half of the
// screen: completed). Everything is driven by taps at screen points.
class MainFlowTest : public ::testing::Test {
 protected:
  MainFlowTest() {
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
  }

  static engine::testing::World::Options Folders() {
    engine::testing::World::Options options;
    options.sceneFolders = {QUILLORA_SOURCE_DIR "/tests/game/scenes"};
    return options;
  }

  // The centre of an object's rectangle on the screen.
  static engine::Vec2 ScreenCentre(engine::Object& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  void TapAndWait(engine::Vec2 point, double seconds) {
    harness.Tap(point);
    harness.RunFor(seconds);
  }

  engine::testing::World harness{Folders()};
};

TEST_F(MainFlowTest, FromTheStartButtonThroughFourStagesToTheNextLevel) {
  ASSERT_TRUE(harness.LoadScene("Start"));
  harness.RunFor(0.5);
  engine::Object* play = harness.world().Find("Canvas/Play Button");
  ASSERT_NE(play, nullptr) << "the start scene has a play button";
  TapAndWait(ScreenCentre(*play), 2.0);
  ASSERT_NE(harness.scenes().GetSceneByName("Main"), nullptr) << "the map opened";
  harness.RunFor(1.0);

  GameController* controller = GameController::Instance.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_FALSE(controller->levelButtonControllers.empty());
  const std::string level = controller->copticDatabase.levels.at(0).key;
  // Stand-in stages replace the real ones for this test.
  for (auto& entry : controller->miniGames) entry.value.sceneName = "TestStage";
  for (auto& [name, stage] : controller->stages) stage.sceneName = "TestStage";

  TapAndWait(ScreenCentre(controller->levelButtonControllers[0]->object()), 0.2);
  for (int stage = 0; stage < 4; ++stage) {
    ASSERT_TRUE(harness.RunUntil(
        [&] { return harness.scenes().GetSceneByName("TestStage") != nullptr; }, 3.0))
        << "stage " << stage << " did not load";
    harness.RunFrames(2);
    TapAndWait({1100, 80}, 0.1);
    ASSERT_TRUE(harness.RunUntil(
        [&] { return harness.scenes().GetSceneByName("TestStage") == nullptr; }, 3.0));
  }
  harness.RunFor(1.0);

  const std::string saved = harness.store().GetString("COPTICDATABASE");
  EXPECT_NE(saved.find("\"" + level + "\":{\"collectedStars\":3,\"playCounter\":1}"),
            std::string::npos)
      << saved;
  EXPECT_EQ(controller->lastLockedIndex, 1) << "the second level is now the current one";
  EXPECT_EQ(controller->avatarImageHolder->transform().parent(),
            &controller->levelButtonControllers[1]->transform());
  EXPECT_FALSE(harness.log().ContainsError("GameController"));
}

TEST_F(MainFlowTest, TheMapsLanguageButtonsSwitchTheStageBar) {
  ASSERT_TRUE(harness.LoadScene("Main"));
  harness.RunFor(1.0);
  engine::Object* arabic = harness.world().Find("Arabic Button");
  ASSERT_NE(arabic, nullptr);
  TapAndWait(ScreenCentre(*arabic), 0.2);
  EXPECT_EQ(harness.store().GetString("PLAYERPREFS_LOCALIZAION_LOCAL"), "AR");
  ASSERT_TRUE(GameStageUIHolder::instance);
  EXPECT_EQ(GameStageUIHolder::instance->playText->text, "العب");
  TapAndWait(ScreenCentre(*harness.world().Find("English Button")), 0.2);
  EXPECT_EQ(GameStageUIHolder::instance->playText->text, "Play");
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
