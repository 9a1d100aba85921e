/*
 * Tests how ContentLoader turns JSON into a CopticDatabase, at three levels. A small inline
 * document checks the fields and their order, a table of malformed documents checks that each
 * fault names its file and place, and the shipped coptic.json is checked for the alphabet and
 * level layout that other code relies on. Parse takes the text and a name to use in faults, while
 * Load takes a path. A result holds an optional database beside a list of faults, and both can be
 * present at once, so the tests check the database before they dereference it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "game/core/ContentLoader.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// The document is shaped for the checks below: level_10 stands before level_02 so that sorting by
// key would show, notes, voice and picture sit among the language entries without being languages,
// and the lion sentence has no AR entry.
const char* kSmallContent = R"({
  "name": "CopticDatabase",
  "letters": {
    "letter_mi_captial": {
      "COP": { "text": "Ⲙ", "audioClip": "voices/cop/letter_mi_captial.ogg", "sprite": "letters/letter_mi_captial.png" },
      "EN": { "text": "Captial Mi" },
      "AR": { "text": "Captial مي" },
      "notes": { "EN": ["Sounds like m.", "Second."], "AR": ["يُنطق مثل «م»."] },
      "voice": { "greek": "μι", "phonemes": null }
    },
    "letter_mi_small": { "COP": { "text": "ⲙ" }, "EN": { "text": "Small Mi" } }
  },
  "levels": {
    "level_10": {
      "keyLetter": "letter_mi_captial",
      "copticWord": {
        "COP": { "text": "ⲙⲟⲩⲓ", "sprite": "pictures/word_lion.png", "audioClip": "voices/cop/word_lion.ogg" },
        "EN": { "text": "lion" },
        "picture": { "emoji": "🦁" },
        "voice": { "greek": "μούι", "phonemes": null }
      },
      "copticSentence": { "COP": { "text": "ⲫⲁⲓ ⲡⲉ ⲡⲓⲙⲟⲩⲓ." }, "EN": { "text": "This is the lion." } }
    },
    "level_02": {
      "keyLetter": "letter_mi_small",
      "copticWord": { "COP": { "text": "ⲙ" } },
      "copticSentence": {}
    }
  }
})";

TEST(ContentLoaderTest, ReadsEveryRecordInAuthoredOrder) {
  const auto result = ContentLoader::Parse(kSmallContent, "small.json");
  ASSERT_TRUE(result.ok()) << (result.faults.empty() ? "" : result.faults[0].ToString());
  const CopticDatabase& database = *result.database;
  EXPECT_EQ(database.name, "CopticDatabase");
  ASSERT_EQ(database.letters.size(), 2u);
  EXPECT_EQ(database.letters.at(0).key, "letter_mi_captial");

  const CopticLetter& mi = database.letters.at(0).value;
  EXPECT_EQ(mi.GetLocalizedText("COP"), "Ⲙ");
  EXPECT_EQ(mi.GetLocalizedAudio("COP"), "voices/cop/letter_mi_captial.ogg");
  EXPECT_EQ(mi.GetLocalizedSprite("COP"), "letters/letter_mi_captial.png");
  EXPECT_EQ(mi.GetLocalizedText("AR"), "Captial مي");
  // Notes and voice share the JSON object with the language codes but must not end up in locals,
  // where they would pass for languages. The notes are kept in a map of their own, as lists of
  // texts by language.
  EXPECT_FALSE(mi.locals.Contains("notes"));
  EXPECT_FALSE(mi.locals.Contains("voice"));
  ASSERT_NE(mi.notes.Find("EN"), nullptr);
  EXPECT_EQ(*mi.notes.Find("EN"), (std::vector<std::string>{"Sounds like m.", "Second."}));

  // Level order is play order, whatever the keys say.
  ASSERT_EQ(database.levels.size(), 2u);
  EXPECT_EQ(database.levels.at(0).key, "level_10");
  EXPECT_EQ(database.levels.at(1).key, "level_02");
  const CopticLevel& lion = database.levels.at(0).value;
  EXPECT_EQ(lion.keyLetter, "letter_mi_captial");
  EXPECT_EQ(lion.copticWord.GetLocalizedText("COP"), "ⲙⲟⲩⲓ");
  EXPECT_EQ(lion.copticWord.GetLocalizedSprite("COP"), "pictures/word_lion.png");
  EXPECT_FALSE(lion.copticWord.locals.Contains("picture"));
  // The sentence has COP and EN entries but no AR, so asking for AR falls back to the English
  // text.
  EXPECT_EQ(lion.copticSentence.GetLocalizedText("AR"), "This is the lion.");
}

struct FaultCase {
  const char* name;
  std::string json;
  std::string place;
  std::string message;
};
// Googletest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

class ContentLoaderFaultTest : public ::testing::TestWithParam<FaultCase> {};

// A case passes when one fault has the exact place and contains the message part. Further faults
// are tolerated, because one mistake may cause several, but they too must name the file given to
// Parse.
TEST_P(ContentLoaderFaultTest, NamesTheFileAndThePlace) {
  const FaultCase& c = GetParam();
  const auto result = ContentLoader::Parse(c.json, "content.json");
  ASSERT_FALSE(result.ok());
  ASSERT_FALSE(result.faults.empty());
  bool found = false;
  for (const auto& fault : result.faults) {
    EXPECT_EQ(fault.file, "content.json");
    found = found || (fault.place == c.place && fault.message.find(c.message) != std::string::npos);
  }
  EXPECT_TRUE(found) << "first fault: " << result.faults.front().ToString();
}

// A sound letters member without outer braces, to be spliced into the documents below so that the
// fault under test lies elsewhere.
const std::string kLetters = R"("letters": {"letter_a_captial": {"COP": {"text": "Ⲁ"}}})";

INSTANTIATE_TEST_SUITE_P(
    Shapes, ContentLoaderFaultTest,
    ::testing::Values(
        FaultCase{"SyntaxError", "{\n  \"name\": \"x\",\n  \"letters\": {,\n}", "line 3, column 15",
                  "parse error"},
        FaultCase{"NotAnObject", "[1, 2]", "(top level)", "must be an object"},
        FaultCase{"MissingLevels", R"({"name": "x", )" + kLetters + "}", "levels",
                  "missing member"},
        FaultCase{"UnknownTopMember",
                  R"({"name": "x", "levels": {}, "letterz": {}, )" + kLetters + "}", "letterz",
                  "unknown member"},
        FaultCase{
            "TextNotAString",
            R"({"name": "x", "levels": {}, "letters": {"letter_a_small": {"COP": {"text": 5}}}})",
            "letters/letter_a_small/COP/text", "must be a text"},
        FaultCase{
            "MisspelledLocalMember",
            R"({"name": "x", "levels": {}, "letters": {"letter_a_small": {"EN": {"text": "a", "audioclip": "a.ogg"}}}})",
            "letters/letter_a_small/EN/audioclip", "unknown member"},
        FaultCase{
            "NotesNotAList",
            R"({"name": "x", "levels": {}, "letters": {"letter_a_small": {"notes": {"EN": "a"}}}})",
            "letters/letter_a_small/notes/EN", "must be an array"},
        FaultCase{"LevelWithoutKeyLetter",
                  R"({"name": "x", )" + kLetters +
                      R"(, "levels": {"level_01": {"copticWord": {}, "copticSentence": {}}}})",
                  "levels/level_01/keyLetter", "missing member"},
        FaultCase{
            "UnknownLevelMember",
            R"({"name": "x", )" + kLetters +
                R"(, "levels": {"level_01": {"keyLetter": "letter_a_captial", "copticWord": {}, "copticSentence": {}, "stars": 3}}})",
            "levels/level_01/stars", "unknown member"},
        // The parser would keep only the second level_01: the first one must not vanish quietly.
        FaultCase{
            "DuplicateLevelKey",
            R"({"name": "x", )" + kLetters +
                R"(, "levels": {"level_01": {"keyLetter": "a", "copticWord": {}, "copticSentence": {}},
                                      "level_01": {"keyLetter": "b", "copticWord": {}, "copticSentence": {}}}})",
            "levels/level_01", "duplicate member"},
        // These two escaped the loader as exceptions, or ran it out of stack.
        FaultCase{
            "NumberTooLargeForADouble",
            R"({"name": "x", "levels": {}, "letters": {"letter_a_small": {"COP": {"text": 1e400}}}})",
            "letters/letter_a_small/COP/text", "number overflow"},
        FaultCase{"NestedTooDeep", "{\"name\": " + std::string(300, '['), "line 1, column 109",
                  "nested more than 100 levels deep"}),
    [](const auto& info) { return std::string(info.param.name); });

// A wrong value costs one fault and not the whole database: letter_a_small has a number as its
// text, yet letter_b_small after it can still be found by its glyph. A present database therefore
// does not mean that the result is ok.
TEST(ContentLoaderTest, ShapeFaultsKeepTheRestOfTheContent) {
  const auto result = ContentLoader::Parse(
      R"({"name": "x", "letters": {"letter_a_small": {"COP": {"text": 5}}, "letter_b_small": {"COP": {"text": "ⲃ"}}}, "levels": {}})",
      "content.json");
  ASSERT_TRUE(result.database.has_value());
  EXPECT_EQ(result.faults.size(), 1u);
  EXPECT_EQ(result.database->GetKey("ⲃ"), "letter_b_small");
}

TEST(ContentLoaderTest, MissingFileIsAFaultNamingTheFile) {
  const auto result = ContentLoader::Load("/nonexistent/coptic.json");
  EXPECT_FALSE(result.database.has_value());
  ASSERT_EQ(result.faults.size(), 1u);
  // Pins the printed form, which is file, place and message joined by colons; a fault about the
  // file as a whole has "(file)" as its place.
  EXPECT_EQ(result.faults[0].ToString(), "/nonexistent/coptic.json: (file): cannot open the file");
}

// The shipped alphabet: what the dictionary, the word display and the stages rely on.
class RealContentTest : public ::testing::Test {
 protected:
  // The shipped file is parsed once for the whole suite, and the tests share the result through a
  // static pointer, so they must treat it as read-only.
  static void SetUpTestSuite() {
    result = new ContentLoader::Result(
        ContentLoader::Load(std::string(QUILLORA_SOURCE_DIR) + "/assets/content/coptic.json"));
  }
  static void TearDownTestSuite() { delete result; }
  static ContentLoader::Result* result;
};
ContentLoader::Result* RealContentTest::result = nullptr;

TEST_F(RealContentTest, LoadsWithoutFaults) {
  ASSERT_TRUE(result->ok()) << result->faults.front().ToString();
  EXPECT_EQ(result->database->name, "CopticDatabase");
}

TEST_F(RealContentTest, HasThe32LettersInAlphabetOrderCapitalThenSmall) {
  ASSERT_TRUE(result->database);
  const auto& letters = result->database->letters;
  ASSERT_EQ(letters.size(), 64u);
  std::vector<char32_t> capitals;
  // Capital and small forms alternate in Unicode, hence the steps of 2. The first range gives 25
  // capitals (0x30 / 2 + 1) and the second 7 (0xC / 2 + 1), together 32.
  for (char32_t c = 0x2C80; c <= 0x2CB0; c += 2) {
    capitals.push_back(c);
  }
  for (char32_t c = 0x03E2; c <= 0x03EE; c += 2) {
    capitals.push_back(c);
  }
  ASSERT_EQ(capitals.size(), 32u);
  for (std::size_t i = 0; i < 32; ++i) {
    // Letter i takes two neighbouring slots, the capital at 2i and the small form at 2i + 1, whose
    // code point is one higher. For i = 1 these are slots 2 and 3, with U+2C82 and U+2C83.
    const auto& capital = letters.at(2 * i);
    const auto& small = letters.at(2 * i + 1);
    SCOPED_TRACE(capital.key);
    EXPECT_EQ(engine::Utf8::Decode(capital.value.GetLocalizedText("COP")).text,
              std::u32string(1, capitals[i]));
    EXPECT_EQ(engine::Utf8::Decode(small.value.GetLocalizedText("COP")).text,
              std::u32string(1, capitals[i] + 1));
    // The key is cut before "captial" and "small" is put in its place: letter_alfa_captial gives
    // letter_alfa_small. The spelling "captial" is part of the stored keys and must stay the same
    // on both sides.
    EXPECT_EQ(small.key, capital.key.substr(0, capital.key.find("captial")) + "small");
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(capital.value.GetLocalizedText("EN").rfind("Captial ", 0), 0u);
    EXPECT_EQ(small.value.GetLocalizedText("EN").rfind("Small ", 0), 0u);
  }
  // The Trace stage's stand-alone fallback is this key's prefix.
  EXPECT_EQ(letters.at(0).key, "letter_alfa_captial");
}

TEST_F(RealContentTest, HasOneLevelPerLetterInAlphabetOrderWithStableKeys) {
  ASSERT_TRUE(result->database);
  const auto& levels = result->database->levels;
  ASSERT_EQ(levels.size(), 32u);
  for (std::size_t i = 0; i < 32; ++i) {
    char key[16];
    // Level numbers start at 1 and have two digits, so index 0 is level_01 and index 31 is
    // level_32. The key letter is the capital, found at the even slot 2i.
    std::snprintf(key, sizeof key, "level_%02zu", i + 1);
    EXPECT_EQ(levels.at(i).key, key);
    EXPECT_EQ(levels.at(i).value.keyLetter, result->database->letters.at(2 * i).key);
  }
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
