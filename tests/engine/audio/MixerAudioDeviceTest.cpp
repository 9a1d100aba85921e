/*
 * Runs the real mixer device, where the other audio tests use the null one. SetUp names a driver
 * that cannot open, so opening the device has to fall back to the dummy driver, and TearDown puts
 * the environment back. The tests load clips from their bytes, start voices and ask the device
 * about them by voice id. The last one goes through the audio system to see when it opens the
 * device.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "AudioFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

// The real mixer, on a machine without sound: the device must fall back to SDL's dummy driver.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    if (const char* driver = getenv("SDL_AUDIODRIVER")) saved_ = driver;
    // A driver that cannot open, as on a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  }
  void TearDown() override {
    // The optional tells a variable that was not set from one set to an empty value, so the former
    // is removed again rather than left empty.
    if (saved_) {
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

  // A test clip's bytes.
  static std::string Bytes(const std::string& clip) {
    const auto asset = AssetStore({"tests/engine/audio/clips"}).Read(clip, {"Clip", clip, "test"});
    return asset ? asset->bytes : std::string();
  }

  LogCapture log;
  std::optional<std::string> saved_;
};

TEST_F(MixerAudioDeviceTest, FallsBackToTheDummyDriverAndSaysSoOnce) {
  std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(log.Count("No sound device"), 1);
  EXPECT_TRUE(log.ContainsInfo("dummy"));
}

TEST_F(MixerAudioDeviceTest, DecodesClipsAndPlaysThemOnChannelsThatAreNotConfusedOnReuse) {
  std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  std::string error;
  std::unique_ptr<AudioClip> beep = device->Load(Bytes("beep.wav"), "beep.wav", error);
  std::unique_ptr<AudioClip> tone = device->Load(Bytes("tone.ogg"), "tone.ogg", error);
  ASSERT_NE(beep, nullptr) << error;
  ASSERT_NE(tone, nullptr) << error;
  EXPECT_NEAR(beep->length(), kBeepSeconds, 1e-3);
  EXPECT_NEAR(tone->length(), kToneSeconds, 1e-2);
  EXPECT_EQ(device->Load(Bytes("notes.txt"), "notes.txt", error), nullptr);
  EXPECT_FALSE(error.empty());

  // Looped, so the voice cannot end by itself and only Stop can make Playing false.
  const AudioDevice::Voice first = device->Start(*tone, true, 0.5f, 1.0f);
  ASSERT_NE(first, AudioDevice::kNoVoice);
  EXPECT_TRUE(device->Playing(first));
  // The tolerance allows for a device that keeps volume in steps of 1/128.
  EXPECT_NEAR(device->Gain(first), 0.5f, 1.0f / 128);
  device->Stop(first);
  EXPECT_FALSE(device->Playing(first));

  // The next voice takes the freed channel; the old id must not read as the new sound.
  const AudioDevice::Voice second = device->Start(*tone, true, 1.0f, 1.0f);
  EXPECT_NE(second, first);
  EXPECT_TRUE(device->Playing(second));
  EXPECT_FALSE(device->Playing(first));
  // A change through the old id must not reach the sound now playing: second keeps its gain of 1.
  device->SetGain(first, 0.0f);
  EXPECT_FLOAT_EQ(device->Gain(second), 1.0f);
  device->Stop(second);
}

TEST_F(MixerAudioDeviceTest, StartsMoreVoicesThanTheFirstChannelCount) {
  std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  std::string error;
  std::unique_ptr<AudioClip> tone = device->Load(Bytes("tone.ogg"), "tone.ogg", error);
  ASSERT_NE(tone, nullptr) << error;
  std::vector<AudioDevice::Voice> voices;
  // Looped voices do not finish and free a channel, so 40 of them have to sound at the same time.
  for (int i = 0; i < 40; ++i) voices.push_back(device->Start(*tone, true, 1.0f, 1.0f));
  for (AudioDevice::Voice voice : voices) EXPECT_TRUE(device->Playing(voice));
}

// A pitched copy of the samples is made once and shared by every voice at that pitch.
TEST_F(MixerAudioDeviceTest, PlaysAClipAtOtherPitchesAlongsideItsOwn) {
  std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  std::string error;
  std::unique_ptr<AudioClip> tone = device->Load(Bytes("tone.ogg"), "tone.ogg", error);
  ASSERT_NE(tone, nullptr) << error;
  // Not looped, and the voice at pitch 1.1 lasts only about 0.5 / 1.1 = 0.45 s, so the check
  // follows at once. Pitch 0.8 appears twice to have two voices at one pitch.
  const std::vector<AudioDevice::Voice> voices{
      device->Start(*tone, false, 1.0f, 1.0f), device->Start(*tone, false, 1.0f, 0.8f),
      device->Start(*tone, false, 1.0f, 1.1f), device->Start(*tone, false, 1.0f, 0.8f)};
  for (AudioDevice::Voice voice : voices) EXPECT_TRUE(device->Playing(voice));
}

TEST_F(MixerAudioDeviceTest, TheSystemOpensTheDeviceOnlyWhenASoundIsFirstNeeded) {
  testing::World harness({.assetRoots = {"tests/engine/audio/clips"}});
  // With nullDevice off the system uses the real device. Adding a source, giving it a clip and
  // running frames must not open it yet.
  AudioSystem& audio = AudioSystem::Install(harness.world(), {.nullDevice = false});
  AudioSource& source = harness.world().CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip({"tone.ogg"});
  harness.RunFrames(2);
  EXPECT_EQ(harness.log().Count("No sound device"), 0);

  source.Play();
  source.PlayOneShot({"beep.wav"});
  // The first sound opens the device and logs the fallback; the one-shot uses the same device, so
  // the count stays at 1.
  EXPECT_EQ(harness.log().Count("No sound device"), 1);
  EXPECT_TRUE(source.isPlaying());
  // Plays are recorded on the null device but not here, so this test relies on isPlaying and Gain.
  EXPECT_TRUE(audio.plays().empty());
  source.SetMute(true);
  EXPECT_EQ(audio.Gain(source), 0.0f);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine::test
