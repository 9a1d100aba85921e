/*
 * Runs one table of lookups through the text, sprite and audio getters of LocalizedText. In each
 * case the entry for the language is used if there is one, then the EN entry, and empty strings if
 * neither exists.
 */
#include <gtest/gtest.h>

#include "game/core/LocalizedText.h"

namespace com::Orblin::Verdanta::Core {
namespace {

LocalizedText Make(std::initializer_list<std::pair<const char*, Local>> locals) {
  LocalizedText text;
  for (const auto& [language, local] : locals) {
    text.locals.Insert(language, local);
  }
  return text;
}

struct LookupCase {
  const char* name;
  LocalizedText text;
  const char* language;
  Local expected;
};
// GoogleTest calls this to print the parameter of a failed case; it is found because it shares a
// namespace with LookupCase.
void PrintTo(const LookupCase& c, std::ostream* out) {
  *out << c.name;
}

class LocalizedTextTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LocalizedTextTest, FallsBackToEnglishByPresenceOnly) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(c.text.GetLocalizedText(c.language), c.expected.text);
  EXPECT_EQ(c.text.GetLocalizedSprite(c.language), c.expected.sprite);
  EXPECT_EQ(c.text.GetLocalizedAudio(c.language), c.expected.audioClip);
}

// The two entries differ in all three fields, so a getter that mixed them would be noticed.
const Local kEnglish{"lion", "en.png", "en.ogg"};
const Local kArabic{"أسد", "ar.png", "ar.ogg"};

// The name field becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lookups, LocalizedTextTest,
    ::testing::Values(
        LookupCase{"OwnEntry", Make({{"EN", kEnglish}, {"AR", kArabic}}), "AR", kArabic},
        LookupCase{"MissingFallsBackToEnglish", Make({{"EN", kEnglish}}), "COP", kEnglish},
        // An entry that exists wins even with empty fields: no per-field fallback.
        LookupCase{"EmptyEntryIsNotReplaced", Make({{"EN", kEnglish}, {"AR", Local{}}}), "AR",
                   Local{}},
        LookupCase{"PartlyFilledEntryKeepsItsGaps",
                   Make({{"EN", kEnglish}, {"COP", Local{"ⲙⲟⲩⲓ", "", ""}}}), "COP",
                   Local{"ⲙⲟⲩⲓ", "", ""}},
        LookupCase{"NoEnglishGivesEmpty", Make({{"AR", kArabic}}), "COP", Local{}},
        // Game screens compare codes exactly.
        LookupCase{"CodesAreCaseSensitive", Make({{"EN", kEnglish}, {"AR", kArabic}}), "ar",
                   kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
