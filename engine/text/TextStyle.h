#pragma once

#include <optional>

namespace engine {

// Straight (not premultiplied) RGBA in 0..1.
struct TextColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  bool operator==(const TextColor&) const = default;
};

enum class TextDirection { LeftToRight, RightToLeft };

// Start is the left edge of a left-to-right paragraph and the right edge of a right-to-left one.
enum class HorizontalAlign { Start, Center, End };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 32.0f;  // pixels per em
  TextColor color;
  HorizontalAlign horizontal = HorizontalAlign::Start;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  float lineSpacing = 1.0f;   // multiple of the line's natural height
  float outlineWidth = 0.0f;  // pixels; 0 draws no outline
  TextColor outlineColor;
  // Empty: each paragraph takes the direction of its first strong character.
  std::optional<TextDirection> baseDirection;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
