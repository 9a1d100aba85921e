/*
 * Cuts rows of measured units into lines and compares the result as plain strings, with no font
 * involved. Text becomes units of width 1, the breaker returns index ranges, and those ranges are
 * cut back out of the text. Spaces at the end of a line stay in its range without counting towards
 * the width; trimming them is a separate step with its own test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

// Each character is one unit of width 1: ' ' is a space, '-' may break after it.
std::vector<BreakUnit> Units(const std::string& text) {
  std::vector<BreakUnit> units;
  for (char c : text) units.push_back({1.0f, c == ' ', c == ' ' || c == '-'});
  return units;
}

std::vector<std::string> Lines(const std::string& text, float maxWidth) {
  const auto units = Units(text);
  std::vector<std::string> lines;
  for (LineRange line : LineBreaker::Break(units, maxWidth)) {
    // The end is exclusive. Unit indices serve as byte offsets here, so the cases must stay ASCII.
    lines.push_back(text.substr(line.first, line.end - line.first));
  }
  return lines;
}

struct BreakCase {
  const char* name;
  std::string text;
  float maxWidth;
  std::vector<std::string> lines;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << c.name;
}

class LineBreakerCases : public ::testing::TestWithParam<BreakCase> {};

// With "well-known" at width 6, "well-k" would still fit, but the line goes back to the last
// opportunity and ends after the hyphen. A unit wider than the limit still gets a line, so
// breaking moves forward.
TEST_P(LineBreakerCases, BreaksAtOpportunitiesAndSplitsOnlyOverlongWords) {
  EXPECT_EQ(Lines(GetParam().text, GetParam().maxWidth), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakerCases,
    ::testing::Values(BreakCase{"Empty", "", 5, {""}},
                      BreakCase{"FitsExactly", "abcde", 5, {"abcde"}},
                      BreakCase{"WrapsAtSpaces", "ab cd ef", 5, {"ab cd ", "ef"}},
                      BreakCase{"WrapsEveryWord", "ab cd ef", 4, {"ab ", "cd ", "ef"}},
                      BreakCase{"TrailingSpacesHang", "abcde   fg", 5, {"abcde   ", "fg"}},
                      BreakCase{"AfterHyphen", "well-known", 6, {"well-", "known"}},
                      BreakCase{"OverlongWordByCluster", "abcdefgh", 3, {"abc", "def", "gh"}},
                      BreakCase{"OverlongWordAfterShortOne", "ab cdefgh", 3, {"ab ", "cde", "fgh"}},
                      BreakCase{"NoLimit", "ab cd ef", LineBreaker::kNoLimit, {"ab cd ef"}},
                      BreakCase{"NarrowerThanOneCluster", "abc", 0.5f, {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaker, VisibleEndDropsTrailingSpaces) {
  const auto units = Units("ab   ");
  EXPECT_EQ(LineBreaker::VisibleEnd(units, {0, 5}), 2);
  // A range of nothing but spaces shrinks to its own start, never below it.
  EXPECT_EQ(LineBreaker::VisibleEnd(units, {2, 5}), 2);
}

}  // namespace
}  // namespace engine
