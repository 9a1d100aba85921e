#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameScreens.h"
#include "MainScene.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"

namespace quillora::test {

// A mini-game played inside "Main" for a level of the real content, drawn by real OpenGL ES
// through GameScreens.
class MiniGameScreens : public ::testing::Test {
 protected:
  using GameController = com::Orblin::Verdanta::Core::GameController;

  MiniGameScreens() {
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
  }
  ~MiniGameScreens() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  void SetUp() override {
    ASSERT_TRUE(screens.ready()) << "no OpenGL ES through SDL's offscreen driver";
  }

  // Opens the map and plays level `index` (from 0) with the mini-game `scene`, whatever the
  // rotation gives it; true once the scene has loaded.
  bool PlayLevel(size_t index, const std::string& scene) {
    SkipFirstLaunch(harness.store());
    if (!harness.LoadScene("Main")) return false;
    harness.RunFor(0.5);
    GameController& controller = *GameController::Instance;
    for (auto& entry : controller.miniGames) entry.value.sceneName = scene;
    const auto& level = controller.copticDatabase.levels.at(index);
    controller.PlayMiniGame(level.value.keyLetter, level.key);
    return harness.RunUntil([&] { return harness.scenes().GetSceneByName(scene) != nullptr; }, 3);
  }

  std::shared_ptr<engine::Texture> Shoot(const std::string& name) { return screens.Shoot(name); }

  engine::testing::World harness;
  GameScreens screens{harness};
};

}  // namespace quillora::test
