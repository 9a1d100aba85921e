/*
 * Plays whole levels with simulated input and reports each result as an AssertionResult whose
 * message names the step that failed. The stage methods share a pattern: wait for the stage's
 * scene to load, hand control to that stage's own driver, then wait until the scene is gone. They
 * pick up wherever the game stands, so they have to be called in the order PlayLevel uses: map,
 * mini-game, study, quiz, trace. The driver keeps no progress of its own; everything is read back
 * from the running world.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "MainScene.h"
#include "MiniGameDrivers.h"
#include "QuizDriver.h"
#include "StudyDriver.h"
#include "TraceDriver.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"
#include "game/quiz/BoatController.h"
#include "game/quiz/QuizManager.h"
#include "game/trace/MouseDrawer.h"

namespace quillora::test {

// Plays levels through "Main" as a child does: a tap on the level's button on the map, then each
// of its four stages by its driver, by input at screen points only.
class LevelDriver {
 public:
  using AssertionResult = ::testing::AssertionResult;
  using GameController = com::Orblin::Verdanta::Core::GameController;

  explicit LevelDriver(engine::testing::World& harness) : harness_(harness) {}

  bool Loaded(const std::string& scene) const {
    return harness_.scenes().GetSceneByName(scene) != nullptr;
  }
  bool WaitForScene(const std::string& scene, double seconds = 5) const {
    return harness_.RunUntil([&] { return Loaded(scene); }, seconds);
  }
  // The four stage methods take a scene's disappearance as the sign that the stage is over.
  bool WaitUntilGone(const std::string& scene, double seconds = 10) const {
    return harness_.RunUntil([&] { return !Loaded(scene); }, seconds);
  }

  // From the start screen of a fresh install: Play, then English on the first-launch panel.
  AssertionResult OpenMapInEnglish() const {
    constexpr const char* kCard = "Overlay Canvas/First Launch/Language Panel/Card/";
    harness_.RunFor(0.5);
    AssertionResult result = TapAndWait("Canvas/Play Button", 2.0);
    // A successful TapAndWait only shows that the button existed, so the arrival of the map is
    // checked separately.
    if (result && !Loaded("Main")) result = ::testing::AssertionFailure() << "no map";
    if (result) {
      harness_.RunFor(1.0);
      result = TapAndWait(std::string(kCard) + "English Button", 0.2);
    }
    if (result) result = TapAndWait(std::string(kCard) + "Continue Button", 1.5);
    if (result && harness_.world().Find("First Launch"))
      result = ::testing::AssertionFailure() << "the language panel stayed open";
    return result;
  }

  // Success means that the object was found and tapped, not that the tap had an effect; callers
  // check the effect themselves. The object must already exist, as the lookup is made once, before
  // any frame runs.
  AssertionResult TapAndWait(const std::string& path, double seconds) const {
    engine::Object* object = harness_.world().Find(path);
    if (!object) return ::testing::AssertionFailure() << "nothing to tap at " << path;
    harness_.Tap(ScreenCentre(*object));
    harness_.RunFor(seconds);
    return ::testing::AssertionSuccess();
  }

  // Taps the map's button of level `index` once it is open and the map takes touches.
  AssertionResult TapLevel(size_t index) const {
    GameController* controller = GameController::Instance.get();
    if (!controller) return ::testing::AssertionFailure() << "no game controller";
    // Indices count from zero but messages count from one, so index 0 is reported as level 1.
    if (index >= controller->levelButtonControllers.size())
      return ::testing::AssertionFailure() << "no button for level " << index + 1;
    const engine::Object& button = controller->levelButtonControllers[index]->object();
    const bool ready = harness_.RunUntil(
        [&] {
          return button.GetComponent<engine::Button>()->interactable &&
                 !controller->blocker->enabled();
        },
        10);
    if (!ready) return ::testing::AssertionFailure() << "level " << index + 1 << " never opened";
    // The tap point is computed afresh after this wait, because a point taken while the map was
    // still scrolling would miss the button.
    if (!WaitUntilStill(button))
      return ::testing::AssertionFailure() << "the map never came to rest";
    harness_.Tap(ScreenCentre(button));
    return ::testing::AssertionSuccess();
  }

  // The level's mini-game, whichever the rotation gives it, played to its win by its driver.
  AssertionResult PlayMiniGame() const {
    GameController* controller = GameController::Instance.get();
    const bool started = harness_.RunUntil(
        [&] {
          // The key is tested first because MiniGameScene dereferences it.
          return controller->currentKeyMiniGame &&
                 controller->currentStage == GameController::StageType::MiniGame &&
                 Loaded(MiniGameScene(*controller));
        },
        5);
    if (!started) return ::testing::AssertionFailure() << "no mini-game scene loaded";
    // Kept as a copy, so the wait and the messages below still name the scene that was started
    // after the controller moves on.
    const std::string scene = MiniGameScene(*controller);
    // Drivers are looked up by scene name, so a mini-game added to the rotation needs an entry
    // there or its level fails here.
    const auto driver = MiniGameDrivers().find(scene);
    if (driver == MiniGameDrivers().end())
      return ::testing::AssertionFailure() << "no driver plays the mini-game scene " << scene;
    harness_.RunFrames(1);
    if (AssertionResult played = driver->second(harness_); !played)
      return played << " (in " << scene << ")";
    if (!WaitUntilGone(scene, 20)) return ::testing::AssertionFailure() << scene << " did not end";
    return ::testing::AssertionSuccess();
  }

  AssertionResult PlayStudy() const {
    if (!WaitForScene("Study")) return ::testing::AssertionFailure() << "Study did not load";
    harness_.RunFrames(1);
    auto& study = *com::Orblin::Verdanta::Study::StudyManager::instance;
    StudyDriver driver(harness_);
    driver.PlayToScattered(study);
    driver.DragAllHome(study);
    if (!WaitUntilGone("Study")) return ::testing::AssertionFailure() << "Study did not end";
    return ::testing::AssertionSuccess();
  }

  AssertionResult PlayQuiz() const {
    if (!WaitForScene("Quiz")) return ::testing::AssertionFailure() << "Quiz did not load";
    // Declared outside the lambda so that the manager found by the last poll is still at hand for
    // the driver below.
    com::Orblin::Verdanta::Quiz::QuizManager* quiz = nullptr;
    const bool sailing = harness_.RunUntil(
        [&] {
          engine::Object* object = harness_.world().Find("Quiz Manager");
          quiz =
              object ? object->GetComponent<com::Orblin::Verdanta::Quiz::QuizManager>() : nullptr;
          return quiz && quiz->boatController && quiz->boatController->active;
        },
        8.0);
    if (!sailing) return ::testing::AssertionFailure() << "the boat never sailed";
    QuizDriver driver(harness_);
    driver.Hold();
    driver.SailThrough(*quiz, quiz->questions.at(0).correctKey);
    // Read before the wait, since the manager must not be touched once its scene has gone.
    const bool passed = quiz->gamePassed;
    const bool gone = WaitUntilGone("Quiz");
    // The finger is lifted before either result is checked, so a failed quiz doesn't leave it held
    // down.
    driver.Release();
    if (!passed) return ::testing::AssertionFailure() << "the boat missed the right gate";
    if (!gone) return ::testing::AssertionFailure() << "Quiz did not end";
    return ::testing::AssertionSuccess();
  }

  AssertionResult PlayTrace() const {
    if (!WaitForScene("Trace")) return ::testing::AssertionFailure() << "Trace did not load";
    harness_.RunFrames(2);
    auto* drawer = harness_.world().FindObjectOfType<MouseDrawer>();
    if (!drawer) return ::testing::AssertionFailure() << "no drawer in Trace";
    TraceDriver(harness_).SweepLetter(*drawer);
    // Checked while the scene is still there, because both the drawer and its percentage text are
    // needed for the message.
    if (!drawer->completed())
      return ::testing::AssertionFailure()
             << "the sweep left the letter at " << drawer->precentageText->text;
    if (!WaitUntilGone("Trace")) return ::testing::AssertionFailure() << "Trace did not end";
    return ::testing::AssertionSuccess();
  }

  // A whole level from the map and back to it.
  AssertionResult PlayLevel(size_t index) const {
    // Each stage runs only if the one before succeeded, so the first failure is the one returned.
    // With index 2, a quiz that stays open gives "Quiz did not end (level 3)".
    AssertionResult result = TapLevel(index);
    if (result) result = PlayMiniGame();
    if (result) result = PlayStudy();
    if (result) result = PlayQuiz();
    if (result) result = PlayTrace();
    if (!result) result << " (level " << index + 1 << ")";
    return result;
  }

 private:
  // The map slides in and scrolls to the current level: wait until the button stays put.
  bool WaitUntilStill(const engine::Object& button) const {
    // Needs ten checks in a row in which the button moved less than half a pixel since the
    // previous check. One larger move, even after nine still checks, sets the count back to zero.
    engine::Vec2 last = ScreenCentre(button);
    int stillFrames = 0;
    return harness_.RunUntil(
        [&] {
          const engine::Vec2 now = ScreenCentre(button);
          stillFrames = (now - last).Magnitude() < 0.5f ? stillFrames + 1 : 0;
          last = now;
          return stillFrames >= 10;
        },
        10);
  }

  // Needs currentKeyMiniGame to be set; a key without an entry in miniGames gives an empty name.
  static std::string MiniGameScene(const GameController& controller) {
    const auto* game = controller.miniGames.Find(*controller.currentKeyMiniGame);
    return game ? game->sceneName : std::string();
  }

  // Held by reference, so the harness must outlive the driver.
  engine::testing::World& harness_;
};

}  // namespace quillora::test
