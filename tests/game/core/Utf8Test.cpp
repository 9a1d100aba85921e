/*
 * Checks the splitting and decoding of UTF-8 text against one table of cases. Split keeps the
 * original bytes of each piece, while Decode gives one number per piece. For malformed input both
 * go byte by byte: each bad byte is a piece of its own and decodes to kReplacement.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/core/Utf8.h"

namespace com::Orblin::Verdanta::Core {
namespace {

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> pieces;
  std::vector<char32_t> values;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SplitCase.
void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.name;
}

class Utf8Test : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Utf8Test, SplitsIntoCodePointsAndJoinsBack) {
  const SplitCase& c = GetParam();
  const auto pieces = Utf8::Split(c.text);
  EXPECT_EQ(pieces, c.pieces);
  EXPECT_EQ(Utf8::Decode(c.text), c.values);
  // Joining the pieces proves that no byte is lost, even from malformed text.
  EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::string()), c.text);
}

// ED A0 80 would encode the surrogate U+D800, and F4 90 80 80 would encode 0x110000, one past the
// last code point. The case names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    ::testing::Values(
        SplitCase{"Empty", "", {}, {}}, SplitCase{"Ascii", "ab", {"a", "b"}, {U'a', U'b'}},
        // Coptic block letters take three bytes, the Demotic-derived ones two.
        SplitCase{"CopticWord", "ⲙⲟⲩⲓ", {"ⲙ", "ⲟ", "ⲩ", "ⲓ"}, {0x2C99, 0x2C9F, 0x2CA9, 0x2C93}},
        SplitCase{"DemoticLetters", "ϫⲓϫ", {"ϫ", "ⲓ", "ϫ"}, {0x3EB, 0x2C93, 0x3EB}},
        SplitCase{"Arabic", "يد", {"ي", "د"}, {0x64A, 0x62F}},
        SplitCase{"FourByteEmoji", "🐟a", {"🐟", "a"}, {0x1F41F, U'a'}},
        SplitCase{"LoneContinuation", "\x80ⲁ", {"\x80", "ⲁ"}, {Utf8::kReplacement, 0x2C81}},
        SplitCase{"TruncatedAtEnd",
                  "ⲁ\xE2\xB2",
                  {"ⲁ", "\xE2", "\xB2"},
                  {0x2C81, Utf8::kReplacement, Utf8::kReplacement}},
        SplitCase{
            "Overlong", "\xC0\xAF", {"\xC0", "\xAF"}, {Utf8::kReplacement, Utf8::kReplacement}},
        SplitCase{"Surrogate",
                  "\xED\xA0\x80",
                  {"\xED", "\xA0", "\x80"},
                  {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},
        SplitCase{
            "BeyondUnicode",
            "\xF4\x90\x80\x80",
            {"\xF4", "\x90", "\x80", "\x80"},
            {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
