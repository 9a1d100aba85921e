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

struct Case {
  const char* name;
  LocalizedText text;
  const char* language;
  Local expected;
};
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class LocalizedTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(LocalizedTextTest, FallsBackToEnglishByPresenceOnly) {
  const Case& c = GetParam();
  EXPECT_EQ(c.text.GetLocalizedText(c.language), c.expected.text);
  EXPECT_EQ(c.text.GetLocalizedSprite(c.language), c.expected.sprite);
  EXPECT_EQ(c.text.GetLocalizedAudio(c.language), c.expected.audioClip);
}

const Local kEnglish{"lion", "en.png", "en.ogg"};
const Local kArabic{"أسد", "ar.png", "ar.ogg"};

INSTANTIATE_TEST_SUITE_P(
    Lookups, LocalizedTextTest,
    ::testing::Values(
        Case{"OwnEntry", Make({{"EN", kEnglish}, {"AR", kArabic}}), "AR", kArabic},
        Case{"MissingFallsBackToEnglish", Make({{"EN", kEnglish}}), "COP", kEnglish},
        // An entry that exists wins even with empty fields: no per-field fallback.
        Case{"EmptyEntryIsNotReplaced", Make({{"EN", kEnglish}, {"AR", Local{}}}), "AR", Local{}},
        Case{"PartlyFilledEntryKeepsItsGaps",
             Make({{"EN", kEnglish}, {"COP", Local{"ⲙⲟⲩⲓ", "", ""}}}), "COP",
             Local{"ⲙⲟⲩⲓ", "", ""}},
        Case{"NoEnglishGivesEmpty", Make({{"AR", kArabic}}), "COP", Local{}},
        // Game screens compare codes exactly.
        Case{"CodesAreCaseSensitive", Make({{"EN", kEnglish}, {"AR", kArabic}}), "ar", kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
