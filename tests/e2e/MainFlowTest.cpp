/*
 * Plays the start and map scenes in a test world by taps and checks what the player would see and
 * what the store holds. One test goes from the play button through the first-launch language
 * choice and a level's four stages to the next level; the other switches language, music and sound
 * in the settings panel. Both share the fixture's world and tap helpers, and the controller is
 * reached through its global instance once "Main" is loaded. Each tap is followed by simulated
 * time, so a check sees the result only after the wait that precedes it.
 */
#include <gtest/gtest.h>

#include "MainScene.h"
#include "TestStageEnder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/LevelButtonController.h"
#include "game/settings/SoundSubscriber.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// The real start and "Main" scenes, with stand-in stages that end on a tap (right half of the
// screen: completed). Everything is driven by taps at screen points.
class MainFlowTest : public ::testing::Test {
 protected:
  // The harness member is already built when this body runs, and both registrations are done
  // before a test body loads its first scene.
  MainFlowTest() {
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
  }

  // Static because the harness initialiser calls it before the constructor body runs.
  static engine::testing::World::Options Folders() {
    engine::testing::World::Options options;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
    return options;
  }

  void TapAndWait(engine::Vec2 point, double seconds) {
    harness.Tap(point);
    harness.RunFor(seconds);
  }
  // The path is looked up at the moment of the tap, so the object must exist by then. A failed
  // assertion leaves only this helper; the calling test goes on.
  void TapAndWait(const char* path, double seconds) {
    engine::Object* object = harness.world().Find(path);
    ASSERT_NE(object, nullptr) << path;
    TapAndWait(quillora::test::ScreenCentre(*object), seconds);
  }

  // The first launch asks for a language; the panel is gone once Continue has faded it out.
  void ChooseFirstLanguage(const char* button) {
    // The language is picked before Continue, and the longer 1.5 wait covers the fade; with a
    // short one the panel could still be found below.
    TapAndWait(button, 0.2);
    TapAndWait("Overlay Canvas/First Launch/Language Panel/Card/Continue Button", 1.5);
    ASSERT_EQ(harness.world().Find("First Launch"), nullptr);
  }

  static GameController* controller() { return GameController::Instance.get(); }

  engine::testing::World harness{Folders()};
};

TEST_F(MainFlowTest, FromTheStartButtonThroughFourStagesToTheNextLevel) {
  ASSERT_TRUE(harness.LoadScene("Start"));
  harness.RunFor(0.5);
  engine::Object* play = harness.world().Find("Canvas/Play Button");
  ASSERT_NE(play, nullptr) << "the start scene has a play button";
  TapAndWait(quillora::test::ScreenCentre(*play), 2.0);
  ASSERT_NE(harness.scenes().GetSceneByName("Main"), nullptr) << "the map opened";
  harness.RunFor(1.0);
  ChooseFirstLanguage("Overlay Canvas/First Launch/Language Panel/Card/English Button");
  EXPECT_EQ(harness.store().GetInt("FirstTimeInApp"), 1);

  GameController* controller = GameController::Instance.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_FALSE(controller->levelButtonControllers.empty());
  // Kept for the search in the saved text at the end.
  const std::string level = controller->copticDatabase.levels.at(0).key;
  // Stand-in stages replace the real ones for this test.
  for (auto& entry : controller->miniGames) entry.value.sceneName = "TestStage";
  // Both loops take references so the controller's own entries change, and they run before the
  // level tap because each round below waits for a scene named "TestStage".
  for (auto& [name, stage] : controller->stages) stage.sceneName = "TestStage";

  TapAndWait(quillora::test::ScreenCentre(controller->levelButtonControllers[0]->object()), 0.2);
  // A round waits for the stage to load, completes it and waits for it to go.
  for (int stage = 0; stage < 4; ++stage) {
    ASSERT_TRUE(harness.RunUntil(
        [&] { return harness.scenes().GetSceneByName("TestStage") != nullptr; }, 3.0))
        << "stage " << stage << " did not load";
    harness.RunFrames(2);
    if (stage == 0) {
      // The map's blocker, on since the level tap, leaves the stage's overlay tappable.
      TapAndWait("Overlay Canvas/Game Overlay/Pause Button", 0.5);
      ASSERT_TRUE(GameController::Instance->animationMenuPause->activeSelf())
          << "the pause menu opened";
      // Resumed by a direct call, not a tap, so the menu's own resume button is not covered here.
      GameController::Instance->ResumeGame();
      harness.RunFor(0.5);
    }
    TapAndWait({1100, 80}, 0.1);
    // Without this wait the next round could find the old stage still loaded and tap it again.
    ASSERT_TRUE(harness.RunUntil(
        [&] { return harness.scenes().GetSceneByName("TestStage") == nullptr; }, 3.0));
  }
  harness.RunFor(1.0);

  // The match is on exact text, so field order and spacing count: a key level_01 needs
  // "level_01":{"collectedStars":3,"playCounter":1}.
  const std::string saved = harness.store().GetString("COPTICDATABASE");
  EXPECT_NE(saved.find("\"" + level + "\":{\"collectedStars\":3,\"playCounter\":1}"),
            std::string::npos)
      << saved;
  EXPECT_EQ(controller->lastLockedIndex, 1) << "the second level is now the current one";
  EXPECT_EQ(controller->avatarImageHolder->transform().parent(),
            &controller->levelButtonControllers[1]->transform());
  EXPECT_FALSE(harness.log().ContainsError("GameController"));
}

TEST_F(MainFlowTest, TheSettingsPanelSwitchesTheLanguageChosenAtFirstLaunch) {
  ASSERT_TRUE(harness.LoadScene("Main"));
  harness.RunFor(1.0);
  ChooseFirstLanguage("Overlay Canvas/First Launch/Language Panel/Card/Arabic Button");
  ASSERT_TRUE(GameStageUIHolder::instance);
  EXPECT_EQ(GameStageUIHolder::instance->playText->text, "العب");

  TapAndWait("Map Canvas/Map Buttons/Settings Button", 0.2);
  // Finds the label afresh on each call and does not check for null, so it may be used only while
  // the panel is open.
  auto label = [&](const char* path) {
    return harness.world().Find(path)->GetComponent<engine::TextLabel>()->text;
  };
  EXPECT_EQ(label("Overlay Canvas/Settings Panel/Panel/Language Button/Badge/State"), "AR")
      << "the language chosen at first launch";
  EXPECT_EQ(label("Overlay Canvas/Settings Panel/Panel/Music Button/Caption"), "موسيقي");
  // One tap takes AR to EN; the store, the badge, the caption and the map's play text must all
  // follow.
  TapAndWait("Overlay Canvas/Settings Panel/Panel/Language Button", 0.2);
  EXPECT_EQ(harness.store().GetString("PLAYERPREFS_LOCALIZAION_LOCAL"), "EN");
  EXPECT_EQ(label("Overlay Canvas/Settings Panel/Panel/Language Button/Badge/State"), "EN");
  EXPECT_EQ(label("Overlay Canvas/Settings Panel/Panel/Music Button/Caption"), "Music");
  EXPECT_EQ(GameStageUIHolder::instance->playText->text, "Play");

  // The switches reach Main's own audio sources.
  engine::AudioSource& music = *controller()->backgroundMusic;
  engine::AudioSource& click = *controller()->clickSFX;
  ASSERT_TRUE(SoundSubscriber::instance);
  EXPECT_EQ(&SoundSubscriber::instance->object(), &click.object());
  TapAndWait("Overlay Canvas/Settings Panel/Panel/Music Button", 0.2);
  TapAndWait("Overlay Canvas/Settings Panel/Panel/Sound Button", 0.2);
  // One tap on each switch must end in mute, so this also relies on a new store starting with both
  // on.
  EXPECT_TRUE(music.mute());
  EXPECT_TRUE(click.mute());
  EXPECT_TRUE(controller()->winSound->mute());

  TapAndWait("Overlay Canvas/Settings Panel/Panel/Close Button", 0.2);
  EXPECT_EQ(harness.world().Find("Settings Panel"), nullptr) << "closed";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
