#pragma once

#include <string_view>

#include "FontFace.h"
#include "Image.h"

namespace assetgen {

// Word pictures from the colour emoji font. Shaping goes through HarfBuzz, so sequences (a skin
// tone, a zero-width joiner, a variation selector) become the single picture they stand for.
class EmojiRenderer {
 public:
  // The emoji centred in a transparent size x size square, scaled from the font's largest bitmap
  // strike. Throws when the text is not exactly one picture of this font.
  static Image Render(const FontFace& font, std::string_view emoji, int size);
};

}  // namespace assetgen
