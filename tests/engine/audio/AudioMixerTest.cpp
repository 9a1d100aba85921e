/*
 * Checks how decibels become gain and how the volumes of a group and a source combine into the
 * gain of a playing sound. DbToGain is tested alone from a table; the other tests set group
 * volumes on the audio system and read the result back through Gain(source). They run no frames,
 * so volume and group changes have to take effect at once on sounds already playing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioFixture.h"

namespace engine::test {
namespace {

struct DbCase {
  float db;
  float gain;
};

void PrintTo(const DbCase& c, std::ostream* out) {
  *out << c.db << " dB";
}

class DbToGainTest : public ::testing::TestWithParam<DbCase> {};

// Between the limits the gain is 10^(dB / 20), so -20 dB gives 0.1 and -6.0206 dB gives 0.5. The
// tolerance of 1e-5 is small enough to tell the 1.0116e-4 of -79.9 dB from silence.
TEST_P(DbToGainTest, MapsDecibelsToLinearGain) {
  EXPECT_NEAR(AudioSystem::DbToGain(GetParam().db), GetParam().gain, 1e-5f);
}

// At -80 dB and below the result is exactly 0, where the formula would still give 0.0001. Above 20
// dB it stays at 10: 40 dB would otherwise be 100.
INSTANTIATE_TEST_SUITE_P(Table, DbToGainTest,
                         ::testing::Values(DbCase{0, 1}, DbCase{-6.0206f, 0.5f}, DbCase{-20, 0.1f},
                                           DbCase{-40, 0.01f}, DbCase{-79.9f, 1.0116e-4f},
                                           DbCase{-80, 0}, DbCase{-200, 0},
                                           DbCase{-std::numeric_limits<float>::infinity(), 0},
                                           DbCase{20, 10}, DbCase{40, 10}));

class AudioMixerTest : public AudioFixture {};

// The effect source keeps its default group, so turning the music down must leave its gain at 1.
TEST_F(AudioMixerTest, GroupVolumeAppliesToItsPlayingSourcesOnly) {
  AudioSource& music = MakeSource("tone.ogg", "Music");
  music.SetGroup(std::string(AudioSystem::kMusicGroup));
  music.SetLoop(true);
  AudioSource& effect = MakeSource("tone.ogg", "Effect");
  music.Play();
  effect.Play();

  audio.SetVolumeDb(AudioSystem::kMusicGroup, -20);
  EXPECT_FLOAT_EQ(audio.VolumeDb(AudioSystem::kMusicGroup), -20);
  EXPECT_NEAR(audio.Gain(music), 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(audio.Gain(effect), 1.0f);

  // Silent is not stopped: the motor keeps running under -80 dB.
  audio.SetVolumeDb(AudioSystem::kMusicGroup, AudioSystem::kSilentDb);
  EXPECT_EQ(audio.Gain(music), 0.0f);
  EXPECT_TRUE(music.isPlaying());
  audio.SetVolumeDb(AudioSystem::kMusicGroup, 0);
  EXPECT_FLOAT_EQ(audio.Gain(music), 1.0f);
}

TEST_F(AudioMixerTest, VolumesMultiplyAndTheDeviceGainStaysWithinOne) {
  AudioSource& source = MakeSource("tone.ogg");
  source.SetVolume(0.5f);
  // No group was set on the source, so this also shows that new sources belong to the effects
  // group. The gains multiply: 0.5 * 0.5 = 0.25.
  audio.SetVolumeDb(AudioSystem::kEffectsGroup, -6.0206f);
  source.Play();
  EXPECT_NEAR(audio.Gain(source), 0.25f, 1e-5f);
  // 20 dB is a gain of 10, and 0.5 * 10 = 5 is capped at 1 only in the final product.
  audio.SetVolumeDb(AudioSystem::kEffectsGroup, 20);
  EXPECT_FLOAT_EQ(audio.Gain(source), 1.0f);
  source.SetVolume(7);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
}

TEST_F(AudioMixerTest, StoredDecibelsAreClampedAndNanIsRefused) {
  // A group that was never set reads as 0 dB, which is unchanged volume.
  EXPECT_EQ(audio.VolumeDb("Unset"), 0.0f);
  audio.SetVolumeDb("musicVol", -300);
  EXPECT_EQ(audio.VolumeDb("musicVol"), AudioSystem::kSilentDb);
  audio.SetVolumeDb("musicVol", 99);
  EXPECT_EQ(audio.VolumeDb("musicVol"), AudioSystem::kMaximumDb);
  // NaN compares false with both limits, so it needs its own check. The earlier value stays and
  // the error names the group.
  audio.SetVolumeDb("musicVol", std::nanf(""));
  EXPECT_EQ(audio.VolumeDb("musicVol"), AudioSystem::kMaximumDb);
  EXPECT_TRUE(harness.log().ContainsError("musicVol"));
}

TEST_F(AudioMixerTest, ASourceMovedToAnotherGroupTakesThatGroupsVolume) {
  audio.SetVolumeDb("Motor", AudioSystem::kSilentDb);
  AudioSource& source = MakeSource("tone.ogg");
  source.Play();
  // Regrouped while playing: the gain follows the new group without a new Play, and the sound
  // keeps running.
  source.SetGroup("Motor");
  EXPECT_EQ(audio.Gain(source), 0.0f);
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine::test
