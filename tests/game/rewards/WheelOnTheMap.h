/*
 * Loads the real map scene for tests of the spin gate and its wheel, and reaches both through the
 * game controller. Components are registered and vibration attached in the constructor, before
 * SetUp loads the scene, and the destructor detaches them while the world still exists. Wins and
 * presses go straight to the gate's methods, not through taps.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/rewards/FortuneWheel.h"
#include "game/rewards/SpinWheelUI_Manager.h"

namespace quillora::test {

// The real map scene with its gate and the wheel's template, the shared generator seeded.
class WheelOnTheMap : public ::testing::Test {
 protected:
  using GameController = com::Orblin::Verdanta::Core::GameController;
  using FortuneWheel = MinigamesDemo::FortuneWheel;
  using LocalizationManager = Varnox::Localization::LocalizationManager;

  WheelOnTheMap() {
    RegisterGameComponents();
    Vibration::Attach(harness.world());
  }
  ~WheelOnTheMap() override {
    Vibration::Detach();
    LocalizationManager::OnLocalizaionChanged.Clear();
    GameController::OnGamePause.Clear();
  }

  void SetUp() override {
    ASSERT_TRUE(harness.LoadScene("Main"));
    harness.RunFrames(3);
    ASSERT_NE(gate(), nullptr);
  }

  // Gives null when the controller, its spin manager or the component is missing. SetUp asserts
  // that it is not null, which is why the other helpers use the result unchecked.
  SpinWheelUI_Manager* gate() const {
    const GameController* controller = GameController::Instance.get();
    const engine::Object* holder = controller ? controller->GetSpinManager() : nullptr;
    return holder ? holder->GetComponent<SpinWheelUI_Manager>() : nullptr;
  }
  FortuneWheel* wheel() const { return gate()->fortuneWheel.get(); }

  void WinLevels(int count) {
    for (int i = 0; i < count; ++i) gate()->LevelWon();
  }
  // Opens the wheel and lets its preparation run.
  FortuneWheel& Open() {
    gate()->OmOpenWheelButtonPressed();
    harness.RunFrames(2);
    EXPECT_NE(wheel(), nullptr);
    return *wheel();
  }
  int bonusStars() { return harness.store().GetInt("bonusStarsSAveId", 0); }
  // The default of -1 tells a count that was never stored from a stored 0.
  int storedCount() { return harness.store().GetInt("WheelSaveID", -1); }
  engine::FakeVibration& vibration() {
    return harness.world().Service<engine::ServiceFakes>().vibration();
  }

  // The sector whose star sits nearest the top of the wheel, where the pointer is.
  static int SectorUnderThePointer(const FortuneWheel& shown) {
    const engine::Vec3 centre = shown.rotationRoot->position();
    int best = -1;
    float bestAngle = 360;
    for (size_t i = 0; i < shown.items.size(); ++i) {
      const engine::Vec3 star = shown.items[i].image->transform().position() - centre;
      // With x passed before y, the angle is measured from straight up: a star at (0, 1) gives 0
      // degrees, and (1, 0) and (-1, 0) both give 90. Results stay within 180, below the starting
      // 360.
      const float fromTop = std::abs(std::atan2(star.x, star.y)) * 180.0f / 3.14159265f;
      if (fromTop < bestAngle) {
        bestAngle = fromTop;
        best = static_cast<int>(i);
      }
    }
    // Stays -1 for a wheel without items; on a tie the lower index wins.
    return best;
  }

  engine::testing::World harness;
};

}  // namespace quillora::test
