/*
 * Checks how the audio system turns clip names into loaded clips: their measured length, one
 * shared object per path, and the order of roots they are read from. Clips that are missing, badly
 * named or undecodable run through a table in which each must be logged once and leave the source
 * silent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioFixture.h"
#include "engine/testing/TempFolder.h"

namespace engine::test {
namespace {

class AudioClipTest : public AudioFixture {};

TEST_F(AudioClipTest, MeasuresWavAndOggClipsAndLoadsEachOnce) {
  const AudioClip* beep = audio.Clip({"beep.wav"}, "the test");
  const AudioClip* tone = audio.Clip({"tone.ogg"}, "the test");
  ASSERT_NE(beep, nullptr);
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(beep->path(), "beep.wav");
  EXPECT_NEAR(beep->length(), kBeepSeconds, 1e-6);
  EXPECT_NEAR(tone->length(), kToneSeconds, 1e-3);
  // The same pointer shows that the second request is served from the loaded clip. An empty
  // reference gives null.
  EXPECT_EQ(audio.Clip({"beep.wav"}, "the test"), beep);
  EXPECT_EQ(audio.Clip({}, "the test"), nullptr);
}

struct BadClip {
  const char* path;
  const char* logged;
};

void PrintTo(const BadClip& c, std::ostream* out) {
  *out << c.path;
}

class BadClipTest : public AudioFixture, public ::testing::WithParamInterface<BadClip> {};

// Playing twice is the point: the second attempt fails again but must not add a second log entry.
TEST_P(BadClipTest, IsLoggedOnceWithItsPathAndPlaysNothing) {
  AudioSource& source = MakeSource(GetParam().path);
  source.Play();
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(audio.plays().empty());
  EXPECT_EQ(harness.log().Count(GetParam().logged), 1);
  EXPECT_TRUE(harness.log().ContainsError(GetParam().path));
  EXPECT_EQ(harness.log().entries().size(), 1u);
}

// The first two rows fail on finding the file. The last two find one they cannot decode, so their
// messages carry the full path it was read from.
INSTANTIATE_TEST_SUITE_P(
    Table, BadClipTest,
    ::testing::Values(
        BadClip{"voices/missing.ogg",
                "Audio clip \"voices/missing.ogg\" asked for by AudioSource on 'Speaker': no "
                "voices/missing.ogg in "},
        BadClip{"/tmp/tone.ogg", "\"/tmp/tone.ogg\" is not an asset name: it is an absolute path"},
        BadClip{"broken.wav", "tests/engine/audio/clips/broken.wav: not a readable WAV file"},
        BadClip{"notes.txt", "tests/engine/audio/clips/notes.txt: not a WAV or Ogg Vorbis file"}));

TEST(AudioClipRootsTest, ClipsAreReadFromTheAssetStoreInItsOrder) {
  const std::filesystem::path clips = "tests/engine/audio/clips";
  // The first root's "beep.wav" is really the half-second tone.
  TempFolder first;
  // An Ogg file under a .wav name still loads with the tone's length, so the format is told from
  // the content, not the extension. The 0.5 s also shows that this root wins over clips, whose
  // beep.wav lasts 0.25 s.
  std::filesystem::copy_file(clips / "tone.ogg", first.path() / "beep.wav");
  std::filesystem::create_directory(first.path() / "empty");
  testing::World harness({.assetRoots = {first.path() / "empty", first.path(), clips}});
  AudioSystem& audio = harness.engine().audio();
  const AudioClip* beep = audio.Clip({"beep.wav"}, "the test");
  ASSERT_NE(beep, nullptr);
  EXPECT_NEAR(beep->length(), kToneSeconds, 1e-3);
  EXPECT_NE(audio.Clip({"tone.ogg"}, "the test"), nullptr);
  EXPECT_TRUE(harness.log().entries().empty());
}

}  // namespace
}  // namespace engine::test
