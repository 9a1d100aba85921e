#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainScene.h"
#include "StudyDriver.h"
#include "TestStageEnder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/study/DragableStudyObject.h"
#include "game/study/LetterNameHolder.h"
#include "game/study/StudyManager.h"

namespace com::Orblin::Verdanta::Study {

// "Main" with the real Study scene as its Study stage; the mini-game before it and the stages
// after it are stand-ins that end on a tap. Everything is driven by input at screen points
// (see StudyDriver).
class StudyStageFixture : public ::testing::Test {
 protected:
  using GameController = Core::GameController;

  StudyStageFixture() {
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
    Vibration::Attach(harness.world());
  }
  ~StudyStageFixture() override {
    Vibration::Detach();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
    GameController::OnGamePause.Clear();
  }

  static engine::testing::World::Options Folders() {
    engine::testing::World::Options options;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
    return options;
  }

  GameController& OpenMain() {
    quillora::test::SkipFirstLaunch(harness.store());
    EXPECT_TRUE(harness.LoadScene("Main"));
    harness.RunFor(0.5);
    GameController& controller = *GameController::Instance;
    for (auto& entry : controller.miniGames) entry.value.sceneName = "TestStage";
    for (auto& [name, stage] : controller.stages) stage.sceneName = "TestStage";
    controller.stages["Study"].sceneName = "Study";
    return controller;
  }

  // Plays the stand-in mini-game of level `index` (from 0) and waits for the Study stage.
  StudyManager& StartStudy(int index = 0) {
    GameController& controller = *GameController::Instance;
    const auto& level = controller.copticDatabase.levels.at(static_cast<size_t>(index));
    controller.PlayMiniGame(level.value.keyLetter, level.key);
    EXPECT_TRUE(RunUntilLoaded("TestStage"));
    harness.RunFrames(2);
    harness.Tap({1100, 80});
    EXPECT_TRUE(RunUntilLoaded("Study"));
    harness.RunFrames(1);
    return *StudyManager::instance;
  }

  bool RunUntilLoaded(const char* scene, double seconds = 3.0) {
    return harness.RunUntil([&] { return harness.scenes().GetSceneByName(scene) != nullptr; },
                            seconds);
  }

  // The stage's input, from the shared driver.
  static constexpr engine::Vec2 kOpenSky = quillora::test::StudyDriver::kOpenSky;
  static DragableStudyObject& Letter(StudyManager& study, size_t i) {
    return quillora::test::StudyDriver::ScatteredLetter(study, i);
  }
  static engine::Vec2 ScreenPoint(engine::Transform& transform) {
    return quillora::test::StudyDriver::ScreenPoint(transform);
  }

  // The voices played so far (the map's music and sounds left out).
  std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& play : harness.world().Service<engine::AudioSystem>().plays()) {
      if (play.clip.starts_with("voices/")) clips.push_back(play.clip);
    }
    return clips;
  }

  engine::FakeVibration& vibration() {
    return harness.world().Service<engine::ServiceFakes>().vibration();
  }

  // Declared first so that it goes last: a real renderer in the harness needs its GL context.
  std::unique_ptr<engine::Window> window;
  engine::testing::World harness{Folders()};
  quillora::test::StudyDriver driver{harness};
};

}  // namespace com::Orblin::Verdanta::Study
