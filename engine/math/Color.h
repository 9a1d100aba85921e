#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color32.h"

namespace engine {

// A linear RGBA colour, each channel nominally in [0, 1].
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Cyan() { return {0, 1, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Grey() { return Gray(); }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // "#RRGGBB" or "#RRGGBBAA" in either case; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view text);

  // Each channel clamped to [0, 1] and rounded to the nearest byte (NaN gives 0).
  Color32 ToColor32() const;
  static constexpr Color FromColor32(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }

  static Color Lerp(const Color& from, const Color& to, float t);
  static Color LerpUnclamped(const Color& from, const Color& to, float t);

  Color& operator+=(const Color& other) { return *this = *this + other; }
  Color& operator-=(const Color& other) { return *this = *this - other; }
  Color& operator*=(float scale) { return *this = *this * scale; }
  Color& operator*=(const Color& other) { return *this = *this * other; }

  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  // Channel by channel: tinting.
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
  }
  friend constexpr Color operator*(float s, const Color& c) { return c * s; }
  friend constexpr Color operator/(const Color& c, float d) {
    return {c.r / d, c.g / d, c.b / d, c.a / d};
  }
  // Equal when the channels are closer than 1e-5 together (squared distance below 1e-10).
  friend bool operator==(const Color& x, const Color& y);
};

}  // namespace engine
