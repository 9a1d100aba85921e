/*
 * Looks letters up by glyph and by key in a CopticDatabase filled with four hand-made letters. The
 * fixture fills the table anew for each test. The two lookups answer differently when nothing
 * matches: GetKey gives nullopt and GetLetter a null pointer.
 */
#include <gtest/gtest.h>

#include "game/core/CopticDatabase.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// Sets just the text of each entry; its sprite and audio fields stay empty.
CopticLetter Letter(std::initializer_list<std::pair<const char*, const char*>> texts) {
  CopticLetter letter;
  for (const auto& [language, text] : texts) {
    letter.locals.Insert(language, Local{text, "", ""});
  }
  return letter;
}

class CopticDatabaseTest : public ::testing::Test {
 protected:
  CopticDatabaseTest() {
    database.letters.Insert("letter_alfa_captial", Letter({{"COP", "Ⲁ"}, {"EN", "Captial Alfa"}}));
    database.letters.Insert("letter_alfa_small", Letter({{"COP", "ⲁ"}, {"EN", "Small Alfa"}}));
    // Shares its glyph with letter_alfa_small, so only the order of the two can decide which key
    // GetKey returns.
    database.letters.Insert("letter_twin_small", Letter({{"COP", "ⲁ"}, {"EN", "Small Twin"}}));
    database.letters.Insert("letter_nocop_small", Letter({{"EN", "x"}}));
  }
  CopticDatabase database;
};

TEST_F(CopticDatabaseTest, GetKeyFindsTheLetterOfAGlyph) {
  // Capital and small are different characters: no case folding.
  EXPECT_EQ(database.GetKey("Ⲁ"), "letter_alfa_captial");
}

TEST_F(CopticDatabaseTest, GetKeyOfASharedGlyphIsTheFirstInLetterOrder) {
  EXPECT_EQ(database.GetKey("ⲁ"), "letter_alfa_small");
}

TEST_F(CopticDatabaseTest, GetKeyMatchesALetterWithoutCopticAgainstItsEnglishText) {
  EXPECT_EQ(database.GetKey("x"), "letter_nocop_small");
}

TEST_F(CopticDatabaseTest, GetKeyOfAnUnknownCharacterIsNone) {
  EXPECT_EQ(database.GetKey("ⲃ"), std::nullopt);
  EXPECT_EQ(database.GetKey(""), std::nullopt);
}

TEST_F(CopticDatabaseTest, GetLetterByKey) {
  ASSERT_NE(database.GetLetter("letter_alfa_small"), nullptr);
  EXPECT_EQ(database.GetLetter("letter_alfa_small")->GetLocalizedText("COP"), "ⲁ");
  // The beginning of a longer key is not a match.
  EXPECT_EQ(database.GetLetter("letter_alfa"), nullptr);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
