#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <string>

namespace assetgen {

// One FreeType library and face, owned together: FreeType objects are not shared between threads,
// so every job opens its own.
class FontFace {
 public:
  explicit FontFace(const std::filesystem::path& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  FT_Library library() const { return library_; }
  FT_Face face() const { return face_; }
  const std::filesystem::path& path() const { return path_; }

  // Throws naming the font and the code point when the font has no glyph for it.
  FT_UInt GlyphIndex(char32_t codePoint) const;
  // The font's capital height in font units (from its OS/2 table, else 70% of the em).
  double CapHeight() const;

 private:
  std::filesystem::path path_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace assetgen
