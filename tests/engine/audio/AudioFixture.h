#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine::test {

// Clip lengths of the files in clips/.
constexpr double kBeepSeconds = 0.25;  // beep.wav
constexpr double kToneSeconds = 0.5;   // tone.ogg

// A headless world with the audio system on the null device, reading tests/engine/audio/clips.
class AudioFixture : public ::testing::Test {
 protected:
  AudioSource& MakeSource(const std::string& clip = "beep.wav",
                          const std::string& name = "Speaker") {
    AudioSource& source = world.CreateObject(name).AddComponent<AudioSource>();
    source.SetClip({clip});
    return source;
  }

  static testing::World::Options HarnessOptions() {
    testing::World::Options options;
    options.assetRoots = {"tests/engine/audio", "tests/engine/audio/clips"};
    return options;
  }

  testing::World harness{HarnessOptions()};
  World& world = harness.world();
  AudioSystem& audio = harness.engine().audio();
};

}  // namespace engine::test
