/*
 * Renders the game's built-in sounds to samples and checks their names, length, loudness and
 * edges, then tests the synthesizer with small designs of its own. One-shot sounds must begin and
 * end near zero, while loops must join end to start. The last tests cover the WAV bytes and the
 * text description of a design, which the asset plan hashes to decide what to remake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "SoundLibrary.h"
#include "SoundSynth.h"

namespace assetgen {
namespace {

TEST(SoundLibrary, HasEverySoundTheGamePlays) {
  // Comparing sets catches a missing sound as well as an unexpected one, but not two designs with
  // the same name.
  std::set<std::string> names;
  for (const SoundDesign& design : SoundLibrary::Designs()) names.insert(design.name);
  EXPECT_EQ(names,
            (std::set<std::string>{"click", "right", "wrong", "collect", "win", "music", "motor",
                                   "swoosh", "bump", "jump", "kick", "gulp", "cluck", "flap",
                                   "splash", "clink", "snip", "knock", "pop"}));
}

TEST(SoundLibrary, SoundsAreGentleAndStartAndEndInSilence) {
  for (const SoundDesign& design : SoundLibrary::Designs()) {
    SCOPED_TRACE(design.name);
    const std::vector<float> samples = SoundSynth::Render(design);
    ASSERT_EQ(samples.size(),
              static_cast<std::size_t>(std::lround(design.length * SoundSynth::kSampleRate)));
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // The loudest sample must land on the peak the design asks for, whatever its notes add up to.
    EXPECT_NEAR(peak, design.peak, 1e-4);
    EXPECT_LE(peak, 0.8f);
    // A loop is exempt, as it may meet its own start at any level; the next test checks that seam.
    if (!design.loop) {
      EXPECT_LT(std::abs(samples.front()), 0.01f);
      EXPECT_LT(std::abs(samples.back()), 0.01f);
    }
  }
}

TEST(SoundLibrary, MusicLoopsWithoutAClick) {
  const auto designs = SoundLibrary::Designs();
  const auto music = std::find_if(designs.begin(), designs.end(),
                                  [](const SoundDesign& d) { return d.name == "music"; });
  ASSERT_NE(music, designs.end());
  EXPECT_TRUE(music->loop);
  EXPECT_GE(music->length, 20.0);
  EXPECT_LE(music->length, 30.0);
  const std::vector<float> samples = SoundSynth::Render(*music);
  float largestStep = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  }
  // The seam is no bigger a step than the music takes anywhere else.
  EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST(SoundSynth, LoopWrapsNotesThatRingPastTheEnd) {
  // The note starts at 0.9 s and lasts 0.3 s, so it rings until 1.2 s in a loop of 1.0 s. The last
  // 0.2 s must be added at the start.
  const SoundDesign design{"test", 1.0, true, 0.5, {{0.9, 0.3, 440, 0, 1, Wave::Sine, 0.001, 0}}};
  const std::vector<float> samples = SoundSynth::Render(design);
  float startEnergy = 0;
  for (std::size_t i = 0; i < 4000; ++i) startEnergy += std::abs(samples[i]);
  EXPECT_GT(startEnergy, 100.0f) << "the tail of the last note belongs at the start";
  // The same notes without the loop: the tail is cut off and the start stays silent.
  const SoundDesign once{"test", 1.0, false, 0.5, design.notes};
  EXPECT_FLOAT_EQ(SoundSynth::Render(once)[100], 0.0f);
}

TEST(SoundSynth, WritesPcmWav) {
  const auto path = std::filesystem::temp_directory_path() / "assetgen_synth.wav";
  SoundSynth::WriteWav({0.0f, 1.0f, -1.0f}, path);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A header of 44 bytes, then three samples of two bytes. The sample 1.0 is the second, so it
  // fills bytes 46 and 47.
  ASSERT_EQ(bytes.size(), 44u + 6u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(static_cast<unsigned char>(bytes[46]), 0xFF);  // 32767, low byte first
  EXPECT_EQ(static_cast<unsigned char>(bytes[47]), 0x7F);
  std::filesystem::remove(path);
}

TEST(SoundDesign, DescriptionChangesWithAnyNote) {
  SoundDesign design{"x", 1.0, false, 0.5, {{0, 0.2, 440}}};
  const std::string before = design.Describe();
  // A description that missed a field would leave the hash unchanged and the old sound in place.
  design.notes[0].frequency = 441;
  EXPECT_NE(design.Describe(), before);
}

}  // namespace
}  // namespace assetgen
