/*
 * Checks the vibration switch through a fake service that records durations. The switch and the
 * attached world are static state, so TearDown resets both for the next test.
 */
#include <gtest/gtest.h>

#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/testing/World.h"
#include "game/core/Vibration.h"

namespace {

class VibrationTest : public ::testing::Test {
 protected:
  void SetUp() override { Vibration::Attach(harness.world()); }
  void TearDown() override {
    Vibration::Detach();
    Vibration::EnableVibrate();
  }
  const std::vector<int64_t>& durations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }
  engine::testing::World harness;
};

TEST_F(VibrationTest, VibratesOnlyWhileSwitchedOn) {
  Vibration::Vibrate(40);
  Vibration::DisableVibrate();
  Vibration::Vibrate(60);
  EXPECT_FALSE(Vibration::enabled());
  Vibration::EnableVibrate();
  Vibration::Vibrate(35);
  // The 60 is dropped while switched off. Neither remaining Vibrate call asks for 20, so that buzz
  // comes from the switching itself.
  EXPECT_EQ(durations(), (std::vector<int64_t>{40, 20, 35}));
}

TEST_F(VibrationTest, WithoutAWorldNothingHappens) {
  Vibration::Detach();
  Vibration::Vibrate(40);
  EXPECT_TRUE(durations().empty());
}

}  // namespace
