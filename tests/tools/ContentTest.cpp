/*
 * Checks how the content file becomes a list of voice clips and a catalog of letters and pictures,
 * and how broken content is refused. Good cases read the fixture as it is or with a small change,
 * then look clips up by path. Broken cases each damage a fresh copy and expect a ContentError that
 * starts with the file's name and points to the damaged place. The cases sit in one table, so a
 * new rule usually needs just a new row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContentCatalog.h"
#include "ContentFile.h"
#include "VoiceTable.h"

namespace assetgen {
namespace {

using Json = ContentFile::Json;

const char* kFixture = QUILLORA_SOURCE_DIR "/tests/tools/fixtures/coptic.json";

// Loads the fixture anew on each call, so no test sees another's change. The result is parsed from
// text under a short name, which keeps the expected messages free of the machine's path. The
// change must not be empty, because it is called without a check.
ContentFile Mutated(const std::function<void(Json&)>& change) {
  Json root = ContentFile::Load(kFixture).root();
  change(root);
  return ContentFile::Parse(root.dump(), "coptic.json");
}

// Throws when the path is absent, so the test fails with the path in its message. It returns a
// reference and not a copy, so the table must outlive the result.
const VoiceClip& ClipAt(const VoiceTable& table, const std::string& path) {
  for (const VoiceClip& clip : table.clips()) {
    if (clip.path == path) return clip;
  }
  throw std::runtime_error("no clip " + path);
}

TEST(VoiceTable, ReadsEveryClipOfLettersAndWords) {
  const VoiceTable table = VoiceTable::Read(ContentFile::Load(kFixture));
  // Six letters and two words, each spoken in Coptic, Arabic and English: 18 + 6 = 24 clips. The
  // fixture's sentences add none.
  EXPECT_EQ(table.clips().size(), 6u * 3 + 2u * 3);
  const VoiceClip& alfa = ClipAt(table, "voices/cop/letter_alfa_captial.ogg");
  EXPECT_EQ(alfa.voice, "el");
  EXPECT_EQ(alfa.input, "άλφα");
  EXPECT_EQ(alfa.place, "/letters/letter_alfa_captial/COP/audioClip");
  // Alfa above is given to the voice in Greek letters, while shai and shiri use phonemes in double
  // square brackets.
  EXPECT_EQ(ClipAt(table, "voices/cop/letter_shai_small.ogg").input, "[[S'ai]]");
  EXPECT_EQ(ClipAt(table, "voices/cop/word_shiri.ogg").input, "[[S'i:ri]]");
  EXPECT_EQ(ClipAt(table, "voices/ar/word_alou.ogg").voice, "ar");
  EXPECT_EQ(ClipAt(table, "voices/ar/word_alou.ogg").input, "ولد");
  const VoiceClip& english = ClipAt(table, "voices/en/letter_alfa_captial.ogg");
  EXPECT_EQ(english.voice, "en-gb");
  EXPECT_EQ(english.input, "Capital Alfa") << "the legacy spelling is not read out";
}

TEST(VoiceTable, ArabicVoiceIsNotGivenTheEnglishMarkers) {
  // The case marker is dropped from Arabic text in either spelling, leaving the Arabic name alone.
  // In English the marker stays and is spoken, as "Capital Alfa" shows.
  const VoiceTable table = VoiceTable::Read(Mutated([](Json& root) {
    root["letters"]["letter_alfa_captial"]["AR"]["text"] = "Captial ألفا";
    root["letters"]["letter_alfa_small"]["AR"]["text"] = "Small ألفا";
  }));
  EXPECT_EQ(ClipAt(table, "voices/ar/letter_alfa_captial.ogg").input, "ألفا");
  EXPECT_EQ(ClipAt(table, "voices/ar/letter_alfa_small.ogg").input, "ألفا");
}

TEST(VoiceTable, ListsClipsOnePerLine) {
  const std::string tsv = VoiceTable::Read(ContentFile::Load(kFixture)).ToTsv();
  // Searching backwards from position 0 can match only at the start, so this is a "starts with"
  // test.
  EXPECT_EQ(tsv.rfind("path\tvoice\tinput\n", 0), 0u);
  EXPECT_NE(tsv.find("voices/cop/letter_shai_captial.ogg\tel\t[[S'ai]]\n"), std::string::npos);
  // One header line and 24 clips, each ended by a newline, the last one included.
  EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 1 + 24);
}

TEST(VoiceTable, SentenceClipsAreSpokenWhenAskedFor) {
  const VoiceTable table = VoiceTable::Read(Mutated([](Json& root) {
    Json& sentence = root["levels"]["level_01"]["copticSentence"];
    // A sentence is spoken once it names an audioClip. The Coptic one also needs a voice entry,
    // where null phonemes count as absent and the Greek text is used.
    sentence["EN"]["audioClip"] = "voices/en/sentence_01.ogg";
    sentence["COP"]["audioClip"] = "voices/cop/sentence_01.ogg";
    sentence["voice"] = {{"greek", "πιαλού"}, {"phonemes", nullptr}};
  }));
  EXPECT_EQ(ClipAt(table, "voices/en/sentence_01.ogg").input, "The boy");
  EXPECT_EQ(ClipAt(table, "voices/cop/sentence_01.ogg").input, "πιαλού");
}

TEST(VoiceTable, SharedClipWithTheSameWordsIsMadeOnce) {
  const VoiceTable table = VoiceTable::Read(Mutated([](Json& root) {
    // Level_02 now names the English clip of level_01 with the same text, so two entries become
    // one: 24 - 1 = 23. The same path with different text is an error, see OneClipTwoTexts.
    root["levels"]["level_02"]["copticWord"]["EN"] = {{"text", "Boy"},
                                                      {"audioClip", "voices/en/word_alou.ogg"}};
  }));
  EXPECT_EQ(table.clips().size(), 23u);
}

struct BrokenContent {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(Json&)> change;
  const char* place;  // the message must point here
  // A piece of the message that tells this fault from others at the same place.
  const char* what;
};

class BrokenContentCases : public testing::TestWithParam<BrokenContent> {};

TEST_P(BrokenContentCases, NamesTheFileAndThePlace) {
  try {
    // The first step to throw ends the test, so damage meant for the catalog must get past the
    // voice table, or another message appears. Just ContentError is caught: an exception of
    // another type fails the case.
    const ContentFile content = Mutated(GetParam().change);
    VoiceTable::Read(content);
    ContentCatalog::Read(content);
    FAIL() << "accepted broken content";
  } catch (const ContentError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("coptic.json: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().place), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().what), std::string::npos) << message;
  }
}

Json& AlfaClip(Json& root) {
  return root["letters"]["letter_alfa_captial"]["EN"]["audioClip"];
}

// Each row damages one thing. Rows about clips and voices come first, then letters, sprites and
// pictures, and the last removes the levels altogether.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenContentCases,
    testing::Values(
        BrokenContent{"ClipLeavesTheOutputFolder",
                      [](Json& r) { AlfaClip(r) = "voices/en/../../../etc/x.ogg"; },
                      "/letters/letter_alfa_captial/EN/audioClip", "is not a .ogg file path"},
        BrokenContent{"AbsoluteClip", [](Json& r) { AlfaClip(r) = "/tmp/x.ogg"; },
                      "/letters/letter_alfa_captial/EN/audioClip", "under voices/en/"},
        BrokenContent{"ClipInAnotherLanguagesFolder",
                      [](Json& r) { AlfaClip(r) = "voices/cop/x.ogg"; },
                      "/letters/letter_alfa_captial/EN/audioClip", "under voices/en/"},
        BrokenContent{"ClipNotOgg", [](Json& r) { AlfaClip(r) = "voices/en/x.wav"; },
                      "/letters/letter_alfa_captial/EN/audioClip", ".ogg"},
        BrokenContent{"ClipNotAString", [](Json& r) { AlfaClip(r) = 7; },
                      "/letters/letter_alfa_captial/EN/audioClip", "is not a string"},
        BrokenContent{"CopticWithoutVoice",
                      [](Json& r) { r["letters"]["letter_o_small"].erase("voice"); },
                      "/letters/letter_o_small/voice", "missing"},
        BrokenContent{
            "VoiceWithNeitherForm",
            [](Json& r) {
              // An empty string counts as no Greek form, just as null counts as no phonemes, so
              // the voice has nothing to work from.
              r["letters"]["letter_o_small"]["voice"] = {{"greek", ""}, {"phonemes", nullptr}};
            },
            "/letters/letter_o_small/voice", "neither"},
        BrokenContent{"EmptyEnglishText",
                      [](Json& r) { r["letters"]["letter_o_small"]["EN"]["text"] = ""; },
                      "/letters/letter_o_small/EN/text", "nothing to say"},
        BrokenContent{"OneClipTwoTexts",
                      [](Json& r) {
                        // The small letter now claims the capital's file while its text differs,
                        // and one file cannot say both. The later entry is reported, and the
                        // message names the earlier one too.
                        r["letters"]["letter_o_small"]["EN"]["audioClip"] =
                            "voices/en/letter_o_captial.ogg";
                      },
                      "/letters/letter_o_small/EN/audioClip",
                      "also the clip of /letters/letter_o_captial/EN/audioClip"},
        BrokenContent{"LetterOfTwoCharacters",
                      [](Json& r) { r["letters"]["letter_o_small"]["COP"]["text"] = "ⲟⲟ"; },
                      "/letters/letter_o_small/COP/text", "not a single letter"},
        BrokenContent{"LetterKeyWithSlash",
                      [](Json& r) { r["letters"]["../evil"] = r["letters"]["letter_o_small"]; },
                      "/letters/../evil", "may hold only"},
        BrokenContent{
            "SpriteNotWhereTheGameLooks",
            [](Json& r) { r["letters"]["letter_o_small"]["COP"]["sprite"] = "letters/o.png"; },
            "/letters/letter_o_small/COP/sprite", "letters/letter_o_small.png"},
        BrokenContent{"PictureOutsidePictures",
                      [](Json& r) {
                        r["levels"]["level_01"]["copticWord"]["COP"]["sprite"] = "letters/x.png";
                      },
                      "/levels/level_01/copticWord/COP/sprite", "under pictures/"},
        BrokenContent{"WordWithoutPicture",
                      [](Json& r) { r["levels"]["level_01"]["copticWord"].erase("picture"); },
                      "/levels/level_01/copticWord/picture", "missing"},
        BrokenContent{"OnePictureTwoEmoji",
                      [](Json& r) {
                        // Both words now share one picture file but keep their own emoji, so the
                        // file could show only one of them. The second level is blamed.
                        r["levels"]["level_02"]["copticWord"]["COP"]["sprite"] =
                            "pictures/word_alou.png";
                      },
                      "/levels/level_02/copticWord/picture/emoji", "another emoji"},
        BrokenContent{"NoLevels", [](Json& r) { r.erase("levels"); }, "/levels", "missing"}),
    [](const testing::TestParamInfo<BrokenContent>& info) { return info.param.name; });

TEST(ContentFile, ParseErrorNamesTheFileAndPosition) {
  try {
    // The stray comma is the 14th character: the opening brace, nine for "letters" with its
    // quotes, then the colon, the space and the inner brace come before it.
    ContentFile::Parse("{\"letters\": {,}}", "assets/content/coptic.json");
    FAIL();
  } catch (const ContentError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("assets/content/coptic.json: ", 0), 0u) << message;
    EXPECT_NE(message.find("line 1, column 14"), std::string::npos) << message;
  }
}

TEST(ContentCatalog, ReadsLettersAndOnePicturePerWord) {
  const ContentCatalog catalog = ContentCatalog::Read(ContentFile::Load(kFixture));
  ASSERT_EQ(catalog.letters().size(), 6u);
  EXPECT_EQ(catalog.letters()[0].key, "letter_alfa_captial");
  // Coptic letters lie in two Unicode blocks: capital alfa at U+2C80 in Coptic, small shei at
  // U+03E3 in Greek and Coptic. The catalog must accept both.
  EXPECT_EQ(catalog.letters()[0].codePoint, U'\u2C80');
  EXPECT_EQ(catalog.letters()[5].codePoint, U'\u03E3');
  ASSERT_EQ(catalog.pictures().size(), 2u);
  EXPECT_EQ(catalog.pictures()[0].path, "pictures/word_alou.png");
  EXPECT_EQ(catalog.pictures()[1].emoji, "☀️");
}

}  // namespace
}  // namespace assetgen
