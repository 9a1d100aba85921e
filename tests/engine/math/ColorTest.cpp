/*
 * Checks the float colour type: named values, arithmetic, blending, hex parsing and conversion to
 * and from bytes. Hex text is parsed by FromHex and then compared through ToColor32, so those
 * cases rest on the byte rounding that the later tests cover. Channels may leave the range 0 to 1
 * during arithmetic and are clamped on conversion to bytes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "engine/math/Color.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(ColorNamed, HaveTheirExactValues) {
  // Being constexpr, this also checks that named colours can be used at compile time.
  constexpr Color yellow = Color::Yellow();
  EXPECT_EQ(yellow.r, 1.0f);
  EXPECT_EQ(yellow.g, 0.92f);
  EXPECT_EQ(yellow.b, 0.016f);
  EXPECT_EQ(yellow.a, 1.0f);
  EXPECT_EQ(Color::Gray(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Color::Grey(), Color::Gray());
  EXPECT_EQ(Color::Clear(), (Color{0, 0, 0, 0}));
  EXPECT_EQ(Color::Magenta(), (Color{1, 0, 1, 1}));
  EXPECT_EQ(Color::Cyan(), (Color{0, 1, 1, 1}));
  EXPECT_EQ(Color{}, Color::Black());
  EXPECT_EQ(Color::Red().WithAlpha(0.25f), (Color{1, 0, 0, 0.25f}));
}

TEST(ColorArithmetic, WorksChannelByChannel) {
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  // Sums are not clamped: blue reaches 1.2 and alpha 1.6.
  EXPECT_EQ(c + c, (Color{0.4f, 0.8f, 1.2f, 1.6f}));
  EXPECT_EQ(c - c, Color::Clear());
  EXPECT_EQ(c * 0.5f, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  // Alpha is multiplied like the other channels; Red has alpha 1, so 0.8 stays.
  EXPECT_EQ(c * Color::Red(), (Color{0.2f, 0, 0, 0.8f}));
  EXPECT_EQ(c / 2.0f, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_NE(c, (Color{0.2f, 0.4f, 0.6f, 0.81f}));
}

TEST(ColorLerp, BlendsEveryChannelAndClamps) {
  // Alpha blends along with the colour: from 1 to 0, a quarter of the way is 0.75.
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White().WithAlpha(0), 0.25f),
            (Color{0.25f, 0.25f, 0.25f, 0.75f}));
  EXPECT_EQ(Color::Lerp(Color::Red(), Color::Blue(), 4), Color::Blue());
  EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::Gray(), 2), Color::White());
}

struct HexCase {
  std::string_view text;
  Color32 expected;
};

TEST(ColorFromHex, ReadsSixAndEightDigitForms) {
  // Six digits mean full alpha, and upper and lower case may be mixed.
  const HexCase cases[] = {
      {"#FF0000", {255, 0, 0, 255}},
      {"#00ff7f", {0, 255, 127, 255}},
      {"#12345678", {0x12, 0x34, 0x56, 0x78}},
      {"#aBcDeF00", {0xab, 0xcd, 0xef, 0}},
  };
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto color = Color::FromHex(c.text);
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(color->ToColor32(), c.expected);
  }
}

TEST(ColorFromHex, RejectsJunk) {
  using namespace std::string_view_literals;
  // Several entries have a valid length and fail on their characters alone: "#-10000" and
  // "#+10000" would pass a number parser that accepts signs. The last one needs the sv suffix,
  // since a plain literal would end at the first null and be just "#FF" instead of seven
  // characters.
  const std::string_view junk[] = {
      "",         "#",          "FF0000",   "#FFF",          "#FFFF",   "#12345",
      "#1234567", "#123456789", " #FF0000", "#FF0000 ",      "#GG0000", "#-10000",
      "#+10000",  "#0x1234",    "red",      "#FF\0\0\0\0"sv,
  };
  for (std::string_view text : junk) {
    EXPECT_FALSE(Color::FromHex(text).has_value()) << "'" << text << "'";
  }
}

struct ByteCase {
  float channel;
  uint8_t expected;
};

TEST(ColorBytes, RoundAndClampEachChannel) {
  // Channels scale by 255 and round to the nearest byte: 0.5 gives 127.5 and so 128, while 0.998
  // gives 254.49 and so 254. NaN must come out as 0, because converting it straight to an integer
  // is undefined.
  const ByteCase cases[] = {
      {0, 0},        {1, 255},    {0.5f, 128}, {0.498f, 127},
      {0.998f, 254}, {1.5f, 255}, {-0.2f, 0},  {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.channel);
    EXPECT_EQ((Color{c.channel, 0, 0, 1}).ToColor32().r, c.expected);
    EXPECT_EQ((Color{0, 0, 0, c.channel}).ToColor32().a, c.expected);
  }
}

TEST(ColorBytes, EveryByteSurvivesTheRoundTrip) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<uint8_t>(value);
    const Color32 bytes{byte, byte, byte, byte};
    EXPECT_EQ(Color::FromColor32(bytes).ToColor32(), bytes);
  }
  EXPECT_EQ(Color::FromColor32({255, 0, 51, 255}), (Color{1, 0, 0.2f, 1}));
}

}  // namespace
}  // namespace engine
