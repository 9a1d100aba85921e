/*
 * Checks how RunItemizer cuts a paragraph into runs of one face, script and bidi level. Each
 * case's UTF-8 text is decoded, given its bidi levels and itemized with the shared font chain, and
 * the runs are compared with the expected list.
 */
#include <gtest/gtest.h>

#include "TestFonts.h"
#include "engine/core/Utf8.h"
#include "engine/text/RunItemizer.h"

namespace engine {
namespace {

// Positions count decoded characters, not bytes, and `end` is exclusive: three Coptic letters and
// a space make [0,4), though they take 10 bytes in UTF-8.
struct ExpectedRun {
  int start;
  int end;
  int face;
  int level;

  bool operator==(const ExpectedRun&) const = default;
};

void PrintTo(const ExpectedRun& run, std::ostream* os) {
  *os << "[" << run.start << "," << run.end << ") face " << run.face << " level " << run.level;
}

struct ItemizeCase {
  const char* name;
  std::string text;
  std::vector<ExpectedRun> runs;
};

void PrintTo(const ItemizeCase& c, std::ostream* os) {
  *os << c.name;
}

class RunItemizerTest : public ::testing::TestWithParam<ItemizeCase> {};

TEST_P(RunItemizerTest, SplitsByFaceScriptAndLevelKeepingCommonCharactersWithTheirWord) {
  const std::u32string text = Utf8::Decode(GetParam().text).text;
  // No base direction is passed; the Arabic case still expects level 1 for its letters and 2 for
  // its digits.
  const BidiParagraph bidi(text, std::nullopt);
  std::vector<ExpectedRun> runs;
  for (const TextRun& run : RunItemizer::Itemize(text, bidi, testing::SharedChain())) {
    // Copies just the compared fields, so other members of TextRun cannot affect the result.
    runs.push_back({run.start, run.end, run.face, run.level});
  }
  EXPECT_EQ(runs, GetParam().runs);
}

// Faces: 0 Latin, 1 Arabic, 2 Coptic.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunItemizerTest,
    ::testing::Values(ItemizeCase{"CopticWordsWithSpaces", "ⲁⲃ ⲅ", {{0, 4, 2, 0}}},
                      ItemizeCase{"LeadingSpacesJoinTheFirstWord", "  ⲁ", {{0, 3, 2, 0}}},
                      ItemizeCase{"BracketsTheCopticFaceLacks",
                                  "(ⲁⲃ)",
                                  {{0, 1, 0, 0}, {1, 3, 2, 0}, {3, 4, 0, 0}}},
                      ItemizeCase{"CopticFromTheGreekBlock", "ϣⲁϥ", {{0, 3, 2, 0}}},
                      ItemizeCase{"CombiningMarkStaysWithCoptic", "ⲁ̅", {{0, 2, 2, 0}}},
                      ItemizeCase{"ScriptChangeInLatinText", "Ab ⲁ", {{0, 3, 0, 0}, {3, 4, 2, 0}}},
                      ItemizeCase{"ArabicCommaAndDigitsStayInTheArabicFace",
                                  "نعم، 12",
                                  {{0, 5, 1, 1}, {5, 7, 1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
