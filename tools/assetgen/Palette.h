#pragma once

#include <cstdint>
#include <string_view>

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

struct NamedColour {
  std::string_view name;
  Rgba colour;
};

// The colours toy models name: the palette, then the few tones it lacks for skin, hair, bark,
// leaves, stone, beaks and combs, bright and soft like it (leaf and bark are the quiz's trees').
inline constexpr NamedColour kNamed[] = {
    {"sky-blue", kSkyBlue},
    {"grass-green", kGrassGreen},
    {"sun-yellow", kSunYellow},
    {"coral", kCoral},
    {"violet", kViolet},
    {"warm-white", kWarmWhite},
    {"dark-outline", kDarkOutline},
    {"white", {0xFF, 0xFF, 0xFF, 0xFF}},
    {"deep-blue", {0x4D, 0xA3, 0xE8, 0xFF}},
    {"leaf", {0x6C, 0xCB, 0x5F, 0xFF}},
    {"leaf-light", {0x8B, 0xDC, 0x6E, 0xFF}},
    {"bark", {0xA9, 0x74, 0x4F, 0xFF}},
    {"skin", {0xF8, 0xC9, 0xA2, 0xFF}},
    {"hair", {0x7A, 0x4E, 0x35, 0xFF}},
    {"stone", {0xAD, 0xA8, 0xA2, 0xFF}},
    {"stone-light", {0xD6, 0xD1, 0xC8, 0xFF}},
    {"orange", {0xFF, 0xA2, 0x3F, 0xFF}},
    {"cherry", {0xEF, 0x4F, 0x5E, 0xFF}},
    {"pink", {0xFF, 0x9F, 0xB8, 0xFF}},
};

// The named colour, or nullptr.
inline const Rgba* Find(std::string_view name) {
  for (const NamedColour& named : kNamed) {
    if (named.name == name) return &named.colour;
  }
  return nullptr;
}
}  // namespace palette

}  // namespace assetgen
