#pragma once

#include <gtest/gtest.h>

#include "LevelDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"
#include "game/core/UISpriteData.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/VibrationSwitcher.h"

namespace quillora::test {

// The game started as the program starts it, on an empty store: vibration attached with its
// saved switch, the scene "Start" loaded before the first frame, 1/60 s frames.
class FreshInstall : public ::testing::Test {
 protected:
  using GameController = com::Orblin::Verdanta::Core::GameController;

  explicit FreshInstall(engine::testing::World::Options options = {})
      : harness(std::move(options)) {
    RegisterGameComponents();
    Vibration::Attach(harness.world());
    com::Orblin::Verdanta::Core::VibrationSwitcher::ApplySavedState(harness.world());
  }
  ~FreshInstall() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
  }

  void LoadStart() { ASSERT_TRUE(harness.scenes().LoadScene("Start")); }

  static int FullStars(const com::Orblin::Verdanta::Core::LevelButtonController& button) {
    int count = 0;
    for (const auto& star : button.imageStars)
      count +=
          star->sprite.name == com::Orblin::Verdanta::Core::UISpriteData::instance->fullStar.name;
    return count;
  }

  engine::testing::World harness;
  LevelDriver level{harness};
};

}  // namespace quillora::test
