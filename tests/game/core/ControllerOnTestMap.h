#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TestStageEnder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/rewards/SpinWheelUI_Manager.h"

namespace com::Orblin::Verdanta::Core {

// The controller on the test map (tests/game/scenes/ControllerMain.json: three level buttons,
// the real content, stand-in stages that end on a tap), its settings in a file of its own.
class ControllerOnTestMap : public ::testing::Test {
 protected:
  using StageType = GameController::StageType;
  // A tap ends a stand-in stage: on the right half completed, on the left half not.
  static constexpr engine::Vec2 kComplete{1000, 100};
  static constexpr engine::Vec2 kFail{100, 100};
  static constexpr engine::Vec2 kLevelButtons[] = {{340, 560}, {640, 560}, {940, 560}};
  static constexpr StageType kOrder[] = {StageType::MiniGame, StageType::Study, StageType::Quiz,
                                         StageType::Trace};

  ~ControllerOnTestMap() override {
    Vibration::Detach();
    Vibration::EnableVibrate();
  }

  // Boots the harness on `storeFile` (which may hold a store already) and opens the map.
  void Start() {
    engine::testing::World::Options options;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
    options.storeFile = storeFile;
    harness.emplace(options);
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
    Vibration::Attach(harness->world());
    ASSERT_TRUE(harness->LoadScene("ControllerMain"));
    harness->RunFrames(3);
    controller = GameController::Instance.get();
    ASSERT_NE(controller, nullptr);
  }

  bool StageShowing() { return harness->scenes().sceneCount() >= 2; }
  bool OnMap() { return harness->scenes().sceneCount() == 1; }

  // Taps level `button` and plays, completed, every stage before `stage`, which then shows.
  void PlayTo(int button, StageType stage) {
    harness->Tap(kLevelButtons[button]);
    for (StageType reached : kOrder) {
      ASSERT_TRUE(harness->RunUntil([&] { return StageShowing(); }, 3.0)) << "no stage loaded";
      harness->RunFrames(2);
      ASSERT_EQ(controller->currentStage, reached);
      if (reached == stage) return;
      EndStage(kComplete);
    }
  }
  void EndStage(engine::Vec2 where) {
    harness->Tap(where);
    ASSERT_TRUE(harness->RunUntil([&] { return OnMap(); }, 3.0)) << "the stage did not unload";
  }
  // Plays level `button` to the end and waits for the map.
  void WinLevel(int button) {
    PlayTo(button, StageType::Trace);
    EndStage(kComplete);
    harness->RunFrames(2);
  }

  const std::string& LevelKey(int index) const {
    return controller->copticDatabase.levels.at(static_cast<size_t>(index)).key;
  }
  int WheelCount() const { return controller->GetSpinManager()->currentWheelLevel; }

  engine::TempFolder folder;
  std::filesystem::path storeFile = folder.path() / "settings.db";
  std::optional<engine::testing::World> harness;
  GameController* controller = nullptr;
};

}  // namespace com::Orblin::Verdanta::Core
