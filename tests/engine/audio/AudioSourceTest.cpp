/*
 * Checks what an AudioSource does over time on the null device: starting, stopping, looping,
 * one-shots, muting, pitch and the effect of being disabled or destroyed. The tests start sounds
 * on a source, let the world run for part of a clip's length, then ask the source whether it plays
 * and the audio system for its gain and its record of plays. Playback advances with the world's
 * frames, so the times checked lie a little before or after the expected end. The clips used are
 * 0.25 s and 0.5 s long.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "AudioFixture.h"

namespace engine::test {
namespace {

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, PlayRunsForTheClipLengthThenStops) {
  AudioSource& source = MakeSource("beep.wav");
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.PlayCount("beep.wav", &source), 1);

  // Looks 0.05 s before the end and then 0.05 s after it, since an end is only noticed to the
  // nearest frame.
  harness.RunFor(kBeepSeconds - 0.05);
  EXPECT_TRUE(source.isPlaying());
  harness.RunFor(0.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndPlayStartsAgainFromTheBeginning) {
  AudioSource& source = MakeSource("beep.wav");
  source.Play();
  harness.RunFor(0.1);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  harness.RunFor(0.2);
  // A fresh start: the earlier 0.1 s do not count.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.PlayCount("beep.wav", &source), 2);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsRatherThanLayering) {
  AudioSource& source = MakeSource("beep.wav");
  source.Play();
  // 0.2 + 0.2 s is longer than the 0.25 s clip, so still playing means the second Play began again
  // at 0. One Stop then brings the gain to 0, with no earlier voice left sounding.
  harness.RunFor(0.2);
  source.Play();
  harness.RunFor(0.2);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  harness.RunFrames(1);
  EXPECT_EQ(audio.Gain(source), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
  AudioSource& source = MakeSource("beep.wav");
  source.SetLoop(true);
  source.Play();
  // Five rounds of the clip still count as one play: the record holds starts, not repeats.
  harness.RunFor(kBeepSeconds * 5);
  EXPECT_TRUE(source.isPlaying());
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_TRUE(audio.plays()[0].loop);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopEndsThemToo) {
  AudioSource& source = MakeSource("tone.ogg");
  source.Play();
  source.PlayOneShot({"beep.wav"});
  source.PlayOneShot({"beep.wav"}, 0.5f);
  // A one-shot neither counts as the source playing nor cuts its clip.
  EXPECT_TRUE(source.isPlaying());
  ASSERT_EQ(audio.plays().size(), 3u);
  EXPECT_FALSE(audio.plays()[0].oneShot);
  EXPECT_TRUE(audio.plays()[1].oneShot);
  EXPECT_EQ(audio.plays()[1].source.get(), &source);
  // With a source given, PlayCount counts that source only, and without one it counts across
  // sources: two here, three once quiet has played its own.
  EXPECT_EQ(audio.PlayCount("beep.wav", &source), 2);

  // A source without a clip can still play one-shots, and isPlaying stays false because it speaks
  // for the source's own clip.
  AudioSource& quiet = MakeSource("");
  quiet.PlayOneShot({"beep.wav"});
  EXPECT_FALSE(quiet.isPlaying());
  EXPECT_EQ(audio.PlayCount("beep.wav"), 3);
  EXPECT_EQ(audio.PlayCount("beep.wav", &quiet), 1);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipDoesNotRestartOrCutPlayback) {
  AudioSource& source = MakeSource("tone.ogg");
  source.Play();
  harness.RunFor(0.3);
  source.SetClip({"beep.wav"});
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.plays().size(), 1u);
  // The tone goes on to its own end, not for a beep's length from the change.
  harness.RunFor(kToneSeconds - 0.3 - 0.05);
  EXPECT_TRUE(source.isPlaying());
  harness.RunFor(0.1);
  EXPECT_FALSE(source.isPlaying());

  // The new clip is taken up by the next Play.
  source.Play();
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays()[1].clip, "beep.wav");
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
  AudioSource& source = MakeSource("tone.ogg");
  source.SetVolume(0.5f);
  source.Play();
  // Mute and volume are kept apart: the gain drops to 0 while muted and returns to 0.5 afterwards
  // without the volume being set again.
  EXPECT_FLOAT_EQ(audio.Gain(source), 0.5f);
  harness.RunFor(0.2);
  source.SetMute(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.Gain(source), 0.0f);
  harness.RunFor(0.1);
  source.SetMute(false);
  EXPECT_FLOAT_EQ(audio.Gain(source), 0.5f);
  EXPECT_EQ(audio.plays().size(), 1u);
  // Muted time still passed: the tone ends on schedule.
  harness.RunFor(kToneSeconds - 0.3 + 0.05);
  EXPECT_FALSE(source.isPlaying());
}

// Play while muted is a real start and is recorded as one. If it were skipped, unmuting would have
// nothing to make audible.
TEST_F(AudioSourceTest, AMutedSourceStillStartsSoUnmutingIsHeardMidClip) {
  AudioSource& source = MakeSource("tone.ogg");
  source.SetMute(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.PlayCount("tone.ogg", &source), 1);
  source.SetMute(false);
  EXPECT_FLOAT_EQ(audio.Gain(source), 1.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsEverythingItPlays) {
  AudioSource& disabled = MakeSource("tone.ogg", "Disabled");
  AudioSource& inactive = MakeSource("tone.ogg", "Inactive");
  AudioSource& destroyed = MakeSource("tone.ogg", "Destroyed");
  // Each source gets a clip and a one-shot, so a playing count of 0 below shows that both kinds
  // were ended in all three ways.
  for (AudioSource* source : {&disabled, &inactive, &destroyed}) {
    source->Play();
    source->PlayOneShot({"beep.wav"});
  }
  disabled.SetEnabled(false);
  inactive.object().SetActive(false);
  world.Destroy(destroyed.object());
  // The destroyed one's memory lasts until the end of the frame.
  for (AudioSource* source : {&disabled, &inactive, &destroyed}) {
    EXPECT_FALSE(source->isPlaying()) << source->name();
    EXPECT_EQ(audio.Gain(*source), 0.0f) << source->name();
  }
  EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothing) {
  AudioSource& source = MakeSource("beep.wav");
  source.SetEnabled(false);
  // These calls are dropped before they reach the record of plays, so a test that counts plays
  // does not see them.
  source.Play();
  source.PlayOneShot({"beep.wav"});
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(audio.plays().empty());
}

TEST_F(AudioSourceTest, PlayOnEnablePlaysEachTimeTheSourceIsEnabled) {
  Object& object = world.CreateObject("Music");
  // Inactive first, so that the clip and the flag are set before the source is enabled for the
  // first time. Activating the object gives one play and switching the component off and on gives
  // the second.
  object.SetActive(false);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip({"tone.ogg"});
  source.SetPlayOnEnable(true);
  EXPECT_TRUE(audio.plays().empty());
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  source.SetEnabled(false);
  source.SetEnabled(true);
  EXPECT_EQ(audio.PlayCount("tone.ogg", &source), 2);
}

// Having no clip is a normal state, unlike naming one that cannot be found, so nothing is logged.
TEST_F(AudioSourceTest, NoClipPlaysNothingQuietly) {
  AudioSource& source = MakeSource("");
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(audio.plays().empty());
  EXPECT_TRUE(harness.log().entries().empty());
}

TEST_F(AudioSourceTest, PlaysAreRecordedWithTheirFrame) {
  AudioSource& source = MakeSource("beep.wav");
  harness.RunFrames(3);
  source.Play();
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_EQ(audio.plays()[0].frame, world.clock().frameCount());
  audio.ClearPlays();
  EXPECT_EQ(audio.PlayCount("beep.wav"), 0);
}

TEST_F(AudioSourceTest, APitchPlaysWhatStartsAfterItFasterAndIsRecordedWithThePlay) {
  AudioSource& source = MakeSource("tone.ogg");
  source.Play();
  source.SetPitch(2);
  source.PlayOneShot({"beep.wav"});
  // At pitch 2 the 0.25 s beep lasts 0.125 s, so after 0.175 s it is over, while the tone started
  // at pitch 1 has 0.5 s to run.
  harness.RunFor(kBeepSeconds / 2 + 0.05);
  EXPECT_TRUE(source.isPlaying()) << "the clip started before keeps its pitch";
  EXPECT_EQ(audio.playingCount(), 1u) << "the one-shot ended in half its length";
  // Started again, the tone takes the new pitch and lasts 0.25 s, so 0.3 s is past its end.
  source.Play();
  harness.RunFor(kToneSeconds / 2 + 0.05);
  EXPECT_FALSE(source.isPlaying());
  ASSERT_EQ(audio.plays().size(), 3u);
  EXPECT_FLOAT_EQ(audio.plays()[0].pitch, 1);
  EXPECT_FLOAT_EQ(audio.plays()[1].pitch, 2);
  EXPECT_FLOAT_EQ(audio.plays()[2].pitch, 2);
}

TEST_F(AudioSourceTest, APitchIsKeptWithinItsRange) {
  AudioSource& source = MakeSource();
  // NaN needs its own row because comparisons with it are false, so a plain clamp would let it
  // through. Zero and negative values end at the minimum too.
  for (const auto& [set, kept] :
       {std::pair{0.0f, AudioSource::kMinimumPitch}, std::pair{-1.0f, AudioSource::kMinimumPitch},
        std::pair{std::nanf(""), AudioSource::kMinimumPitch},
        std::pair{10.0f, AudioSource::kMaximumPitch}, std::pair{0.8f, 0.8f}}) {
    source.SetPitch(set);
    EXPECT_FLOAT_EQ(source.pitch(), kept) << set;
  }
}

TEST_F(AudioSourceTest, SceneDataSetsEveryFieldAndPlayOnEnableStartsWithTheScene) {
  ASSERT_TRUE(harness.LoadScene("Speakers"));
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(harness.log().entries().empty()) << harness.log().entries().front().message;
  const AudioSource* music = world.Find("Music")->GetComponent<AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip().path, "tone.ogg");
  EXPECT_FLOAT_EQ(music->volume(), 0.25f);
  EXPECT_TRUE(music->loop());
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(music->playOnEnable());
  EXPECT_EQ(music->group(), AudioSystem::kMusicGroup);
  EXPECT_FLOAT_EQ(music->pitch(), 1.5f);
  // The scene has this source muted, and it starts all the same. Click does not play on enable,
  // which leaves one recorded play.
  EXPECT_TRUE(music->isPlaying());

  const AudioSource* click = world.Find("Click")->GetComponent<AudioSource>();
  EXPECT_EQ(click->group(), AudioSystem::kEffectsGroup);
  EXPECT_FALSE(click->isPlaying());
  EXPECT_EQ(audio.plays().size(), 1u);
}

}  // namespace
}  // namespace engine::test
