/*
 * Plays the first level inside the test process, from the start scene through four stages and back
 * to the map. Each helper waits for its scene, lets a driver play it by input and waits until the
 * scene is gone, so the helpers depend on being called in stage order. The test then compares the
 * saved progress with what the map shows. OpenLevelOne sets the controller that the final checks
 * use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "HatMemoryDriver.h"
#include "MainScene.h"
#include "QuizDriver.h"
#include "StudyDriver.h"
#include "TraceDriver.h"
#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"
#include "game/core/UISpriteData.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/VibrationSwitcher.h"
#include "game/trace/MouseDrawer.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// The first level played from a fresh install on the real scenes, every stage by input at
// screen points, started the way the program starts. With QUILLORA_RECORD_LEVEL_ONE=FILE the
// input is recorded to FILE (see docs/game/testing.md).
class LevelOneTest : public ::testing::Test {
 protected:
  // Components are registered before a scene is loaded, since scenes are built from them. The
  // saved vibration setting is applied after the attachment, in the same world.
  LevelOneTest() {
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
    VibrationSwitcher::ApplySavedState(harness.world());
  }
  // These hooks are static and outlive the fixture; without this, handlers from one test's world
  // could still be called in the next.
  ~LevelOneTest() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
  }

  // As the program does: recording (if asked) starts before the first scene loads, and the
  // scene loads before the first frame runs.
  void StartTheProgram() {
    // An empty variable counts as unset, so no recorder is installed for it.
    if (const char* file = std::getenv("QUILLORA_RECORD_LEVEL_ONE"); file && *file) {
      ASSERT_NE(engine::InputRecorder::Install(harness.world(), file), nullptr) << file;
    }
    ASSERT_TRUE(harness.scenes().LoadScene("Start"));
  }

  // Taps the centre of the object as it stands on the screen now, so the object must already have
  // reached its place. The wait afterwards covers whatever the tap sets going.
  void TapAndWait(const char* path, double seconds) {
    engine::Object* object = harness.world().Find(path);
    ASSERT_NE(object, nullptr) << path;
    harness.Tap(quillora::test::ScreenCentre(*object));
    harness.RunFor(seconds);
  }

  bool Loaded(const char* scene) { return harness.scenes().GetSceneByName(scene) != nullptr; }
  // Returns as soon as the scene appears; the time is an upper limit, not a fixed delay.
  bool WaitForScene(const char* scene, double seconds = 5) {
    return harness.RunUntil([&] { return Loaded(scene); }, seconds);
  }
  bool WaitUntilGone(const char* scene, double seconds = 10) {
    return harness.RunUntil([&] { return !Loaded(scene); }, seconds);
  }

  // The start button, the first-launch language panel (English), then level 1 on the map.
  void OpenLevelOne() {
    harness.RunFor(0.5);
    TapAndWait("Canvas/Play Button", 2.0);
    ASSERT_TRUE(Loaded("Main")) << "the map opened";
    harness.RunFor(1.0);
    TapAndWait("Overlay Canvas/First Launch/Language Panel/Card/English Button", 0.2);
    TapAndWait("Overlay Canvas/First Launch/Language Panel/Card/Continue Button", 1.5);
    // Checked before the map is tapped, because an open panel would lie over the level button.
    ASSERT_EQ(harness.world().Find("First Launch"), nullptr) << "the language panel closed";
    controller = GameController::Instance.get();
    ASSERT_NE(controller, nullptr);
    // There is no wait here: PlayHatMemory begins by waiting for the scene this tap opens.
    harness.Tap(quillora::test::ScreenCentre(controller->levelButtonControllers.at(0)->object()));
  }

  void PlayHatMemory() {
    ASSERT_TRUE(WaitForScene("HatMemory"));
    quillora::test::HatMemoryDriver hats(harness);
    ASSERT_TRUE(hats.PlayWord());
    ASSERT_TRUE(WaitUntilGone("HatMemory"));
  }

  void PlayStudy() {
    ASSERT_TRUE(WaitForScene("Study"));
    // Gives the new scene a frame to start in before its static instance is used.
    harness.RunFrames(1);
    Study::StudyManager& study = *Study::StudyManager::instance;
    quillora::test::StudyDriver driver(harness);
    driver.PlayToScattered(study);
    driver.DragAllHome(study);
    ASSERT_TRUE(WaitUntilGone("Study"));
  }

  void PlayQuiz() {
    ASSERT_TRUE(WaitForScene("Quiz"));
    Quiz::QuizManager* quiz = nullptr;
    // The search starts over each frame, as the object, its component and the boat may appear at
    // different times. The pointer is kept for use after the wait.
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          engine::Object* object = harness.world().Find("Quiz Manager");
          quiz = object ? object->GetComponent<Quiz::QuizManager>() : nullptr;
          return quiz && quiz->boatController && quiz->boatController->active;
        },
        8.0))
        << "the boat sails";
    quillora::test::QuizDriver driver(harness);
    driver.Hold();
    // The correct answer is read from the quiz itself, so the test does not depend on which
    // question comes up.
    driver.SailThrough(*quiz, quiz->questions.at(0).correctKey);
    // Read before the wait below, since the quiz manager goes away with its scene.
    ASSERT_TRUE(quiz->gamePassed);
    ASSERT_TRUE(WaitUntilGone("Quiz"));
    // The finger is lifted only once the scene has gone, so the hold lasts through the whole
    // stage.
    driver.Release();
  }

  void PlayTrace() {
    ASSERT_TRUE(WaitForScene("Trace"));
    // The letter's mesh and texture are put in place when the drawer starts, and the sweep needs
    // both.
    harness.RunFrames(2);
    MouseDrawer* drawer = harness.world().FindObjectOfType<MouseDrawer>();
    ASSERT_NE(drawer, nullptr);
    quillora::test::TraceDriver(harness).SweepLetter(*drawer);
    // Has to come before the scene unloads and takes the drawer with it. On failure the message
    // shows the percentage reached.
    ASSERT_TRUE(drawer->completed()) << drawer->precentageText->text;
    ASSERT_TRUE(WaitUntilGone("Trace"));
  }

  // A star counts as full when its sprite has the full star's name; each comparison adds 0 or 1.
  static int FullStars(const LevelButtonController& button) {
    int count = 0;
    for (const auto& star : button.imageStars)
      count += star->sprite.name == UISpriteData::instance->fullStar.name;
    return count;
  }

  engine::testing::World harness;
  GameController* controller = nullptr;
};

// Each stage's end opens the next, so the order of these calls is the order of the game.
TEST_F(LevelOneTest, AFreshInstallPlaysLevelOneThroughItsFourStagesAndOpensLevelTwo) {
  StartTheProgram();
  OpenLevelOne();
  PlayHatMemory();
  PlayStudy();
  PlayQuiz();
  PlayTrace();
  // The map returns with the level's stars.
  harness.RunFor(2.0);

  // The key is read from the database instead of being written out, so the test survives a change
  // of the first level's name.
  const std::string level = controller->copticDatabase.levels.at(0).key;
  const std::string saved = harness.store().GetString("COPTICDATABASE");
  // Searches for the exact saved text, without spaces and with this order of fields: three stars
  // and one play.
  EXPECT_NE(saved.find("\"" + level + "\":{\"collectedStars\":3,\"playCounter\":1}"),
            std::string::npos)
      << saved;
  EXPECT_EQ(controller->textStars->text, "3");
  const LevelButtonController& first = *controller->levelButtonControllers.at(0);
  const LevelButtonController& second = *controller->levelButtonControllers.at(1);
  // Three full stars on the first level and none on the second show that the result went to the
  // right button.
  EXPECT_EQ(FullStars(first), 3);
  EXPECT_EQ(FullStars(second), 0);
  EXPECT_TRUE(second.GetComponent<engine::Button>()->interactable) << "level 2 is open";
  EXPECT_FALSE(
      controller->levelButtonControllers.at(2)->GetComponent<engine::Button>()->interactable);
  // The index counts from 0, so 1 is level two; the third button above must still be closed.
  EXPECT_EQ(controller->lastLockedIndex, 1);
  EXPECT_EQ(controller->avatarImageHolder->transform().parent(), &second.transform())
      << "the avatar stands on level 2";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
