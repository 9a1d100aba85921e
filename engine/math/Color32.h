#pragma once

#include <cstdint>

namespace engine {

// A colour as four bytes, the way textures and pixels store it.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
