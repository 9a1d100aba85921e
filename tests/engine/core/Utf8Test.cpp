/*
 * Checks how UTF-8 bytes are decoded to code points and split into pieces, for well-formed and
 * malformed input alike. One parameterised test runs both operations on the same bytes and ties
 * them together: there are as many pieces as characters, and the pieces joined in order give the
 * input back, broken bytes included.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Marks, in the expected texts, each place where malformed bytes become one replacement character.
constexpr char32_t R = Utf8::kReplacement;

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string text;
  // A byte offset, not a character index: after a three-byte letter the first bad byte is 3. Empty
  // for well-formed input.
  std::optional<std::size_t> firstErrorByte;
  std::vector<std::string> pieces;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.name;
}

class Utf8Test : public ::testing::TestWithParam<DecodeCase> {};

// A broken run that could still begin a valid character gives a single replacement, so E2 B2 at
// the end counts once. In F0 82 82 AC the second byte can't follow F0, so each of the four bytes
// is replaced on its own.
TEST_P(Utf8Test, OneReplacementPerMaximalSubpartAndPiecesJoinBack) {
  const DecodeCase& c = GetParam();
  const Utf8::Decoded decoded = Utf8::Decode(c.bytes);
  EXPECT_EQ(decoded.text, c.text);
  EXPECT_EQ(decoded.firstErrorByte, c.firstErrorByte);
  const std::vector<std::string> pieces = Utf8::Split(c.bytes);
  EXPECT_EQ(pieces, c.pieces);
  EXPECT_EQ(pieces.size(), decoded.text.size()) << "a piece per character";
  EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::string()), c.bytes);
}

// An encoded U+FFFD decodes to the replacement character without counting as an error. MixedRun is
// written as several literals because a hex escape would otherwise swallow the letters b, c and d
// that follow it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    ::testing::Values(
        DecodeCase{"Empty", "", U"", std::nullopt, {}},
        // Coptic block letters take three bytes, the Demotic-derived ones two.
        DecodeCase{
            "CopticWord", "ⲙⲟⲩϫ", U"\u2C99\u2C9F\u2CA9\u03EB", std::nullopt, {"ⲙ", "ⲟ", "ⲩ", "ϫ"}},
        DecodeCase{"ArabicWord", "يد", U"\u064A\u062F", std::nullopt, {"ي", "د"}},
        DecodeCase{"FourBytesAndAscii", "🐟a", U"\U0001F41Fa", std::nullopt, {"🐟", "a"}},
        DecodeCase{"EdgesOfTheRange",
                   "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
                   U"\uD7FF\uE000\U0010FFFF",
                   std::nullopt,
                   {"\xED\x9F\xBF", "\xEE\x80\x80", "\xF4\x8F\xBF\xBF"}},
        DecodeCase{"EncodedReplacementIsNoError",
                   "\xEF\xBF\xBD",
                   U"\uFFFD",
                   std::nullopt,
                   {"\xEF\xBF\xBD"}},
        DecodeCase{"LoneContinuation", "a\x80z", {U'a', R, U'z'}, 1, {"a", "\x80", "z"}},
        DecodeCase{
            "ContinuationsAfterALetter", "ⲁ\x80\xBF", {0x2C81, R, R}, 3, {"ⲁ", "\x80", "\xBF"}},
        DecodeCase{"NeverALead",
                   "a\xFF\xC1\xF5z",
                   {U'a', R, R, R, U'z'},
                   1,
                   {"a", "\xFF", "\xC1", "\xF5", "z"}},
        DecodeCase{"TruncatedAtEnd", "ⲁ\xE2\xB2", {0x2C81, R}, 3, {"ⲁ", "\xE2\xB2"}},
        DecodeCase{"TruncatedBeforeAscii", "\xF0\x9F\x90z", {R, U'z'}, 0, {"\xF0\x9F\x90", "z"}},
        DecodeCase{"TruncatedBeforeALetter", "\xE2ⲁ", {R, 0x2C81}, 0, {"\xE2", "ⲁ"}},
        DecodeCase{"OverlongTwoBytes", "\xC0\xAFz", {R, R, U'z'}, 0, {"\xC0", "\xAF", "z"}},
        DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}, 0, {"\xE0", "\x80", "\xAF"}},
        DecodeCase{"OverlongFourBytes",
                   "\xF0\x82\x82\xAC",
                   {R, R, R, R},
                   0,
                   {"\xF0", "\x82", "\x82", "\xAC"}},
        DecodeCase{"Surrogate", "x\xED\xA0\x80", {U'x', R, R, R}, 1, {"x", "\xED", "\xA0", "\x80"}},
        DecodeCase{
            "BeyondUnicode", "\xF4\x90\x80\x80", {R, R, R, R}, 0, {"\xF4", "\x90", "\x80", "\x80"}},
        DecodeCase{
            "MixedRun",
            "a\xF1\x80\x80\xE1\x80\xC2"
            "b\x80"
            "c\x80\xBF"
            "d",
            {U'a', R, R, R, U'b', R, U'c', R, R, U'd'},
            1,
            {"a", "\xF1\x80\x80", "\xE1\x80", "\xC2", "b", "\x80", "c", "\x80", "\xBF", "d"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A length of 0 is the sign of the end, so a loop that advances by length must stop there.
TEST(Utf8Next, TakesNothingFromEmptyInput) {
  const Utf8::Character none = Utf8::Next("");
  EXPECT_EQ(none.length, 0u);
  EXPECT_FALSE(none.malformed);
}

}  // namespace
}  // namespace engine
