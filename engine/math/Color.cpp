/*
 * Converts colours between floats, bytes and hex text, and blends and compares them. Hex text is
 * parsed into a Color32 first and then widened to floats, so both byte routes share one scaling by
 * 255.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

uint8_t ToByte(float channel) {
  // Written so that NaN fails the first test and lands on 0.
  if (!(channel > 0)) return 0;
  // Returning early for large values, infinity included, keeps the rounded product within a byte.
  if (channel >= 1) return 255;
  // 0.5 becomes 127.5, which lround takes away from zero to 128.
  return static_cast<uint8_t>(std::lround(channel * 255.0f));
}

// The -1 for a character that is no hex digit lets FromHex reject the text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::string_view digits = text.substr(1);
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" yields bytes 255, 128, 0,
  // 255.
  Color32 bytes;
  uint8_t* channels[4] = {&bytes.r, &bytes.g, &bytes.b, &bytes.a};
  // The length is 6 or 8 here, so reading digits in pairs cannot run past the end.
  for (size_t i = 0; i < digits.size(); i += 2) {
    const int high = HexDigit(digits[i]);
    const int low = HexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    *channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
  }
  return FromColor32(bytes);
}

Color32 Color::ToColor32() const {
  return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

// A t outside 0 to 1 extrapolates, so channels may leave the nominal range.
Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  return LerpUnclamped(from, to, math::Clamp01(t));
}

// Being a tolerance test, this is not transitive: two colours can each equal a third and still
// differ from each other. A NaN channel makes the result false.
bool operator==(const Color& x, const Color& y) {
  const Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace engine
