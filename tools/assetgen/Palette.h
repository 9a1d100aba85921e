#pragma once

#include <cstdint>

namespace assetgen {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
};

// The game's palette, as the art sources use it.
namespace palette {
inline constexpr Rgba kSkyBlue{0x6C, 0xC4, 0xF0, 0xFF};
inline constexpr Rgba kGrassGreen{0x7B, 0xC9, 0x5A, 0xFF};
inline constexpr Rgba kSunYellow{0xFF, 0xD2, 0x3F, 0xFF};
inline constexpr Rgba kCoral{0xFF, 0x7F, 0x6B, 0xFF};
inline constexpr Rgba kViolet{0x9B, 0x7B, 0xE0, 0xFF};
inline constexpr Rgba kWarmWhite{0xFF, 0xF8, 0xEC, 0xFF};
inline constexpr Rgba kDarkOutline{0x2E, 0x2A, 0x4F, 0xFF};
}  // namespace palette

}  // namespace assetgen
