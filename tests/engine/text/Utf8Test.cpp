/*
 * Decodes byte strings from a table and checks both results: the code points and the offset of the
 * first bad byte. Malformed input does not stop decoding; it leaves U+FFFD in the text and
 * decoding goes on.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
  // Counts bytes, not code points, and is empty for well-formed input.
  std::optional<size_t> firstErrorByte;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.name;
}

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesCodePointsAndReplacesMalformedSequences) {
  const DecodeCase& c = GetParam();
  const Utf8::Decoded decoded = Utf8::Decode(c.bytes);
  EXPECT_EQ(decoded.text, c.expected);
  EXPECT_EQ(decoded.firstErrorByte, c.firstErrorByte);
}

// E2 B2 81 joins its payload bits 2, 32 and 01 (hex) into U+2C81. A malformed sequence yields one
// U+FFFD however many bytes it had, as with ED A0 80, and a cut-off one does not swallow the z
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    ::testing::Values(DecodeCase{"Empty", "", U"", std::nullopt},
                      DecodeCase{"AllLengths", "A\xC3\xA9\xE2\xB2\x81\xF0\x9F\x98\x80",
                                 U"A\u00E9\u2C81\U0001F600", std::nullopt},
                      DecodeCase{"ArabicIsTwoBytesPerLetter", "\xD9\x85\xD8\xB1", U"\u0645\u0631",
                                 std::nullopt},
                      DecodeCase{"LoneContinuation", "a\x80z", U"a\uFFFDz", 1},
                      DecodeCase{"InvalidLeadByte", "a\xFFz", U"a\uFFFDz", 1},
                      DecodeCase{"Overlong", "\xC0\xAFz", U"\uFFFDz", 0},
                      DecodeCase{"Surrogate", "x\xED\xA0\x80", U"x\uFFFD", 1},
                      DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD", 0},
                      DecodeCase{"TruncatedAtEnd", "ab\xE2\xB2", U"ab\uFFFD", 2},
                      DecodeCase{"TruncatedBeforeAscii", "\xE2\xB2z", U"\uFFFDz", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
