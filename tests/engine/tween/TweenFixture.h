#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine::test {

// A harness with the tween system and a frame of 1/8 s, so times add up exactly.
class TweenFixture : public ::testing::Test {
 protected:
  static testing::World::Options Options() {
    testing::World::Options options;
    options.frameStep = 0.125;
    return options;
  }

  // A linear float tween of `value` with no target.
  ValueTween<float>& Linear(float to, float duration) {
    ValueTween<float>& tween = tweens.To<float>(
        [this] { return value; }, [this](const float& v) { value = v; }, to, duration);
    tween.SetEase(Ease::Linear);
    return tween;
  }
  // Runs the frame in which new tweens show their start, then `seconds` more.
  void Play(double seconds) {
    harness.RunFrames(1);
    harness.RunFor(seconds);
  }

  testing::World harness{Options()};
  World& world = harness.world();
  TweenSystem& tweens = TweenSystem::Install(world);
  float value = 0;
  std::vector<std::string> calls;
};

}  // namespace engine::test
