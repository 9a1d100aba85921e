/*
 * Opens one font file through FreeType and answers glyph and metric queries on it, turning
 * failures into exceptions.
 */
#include "FontFace.h"

#include FT_TRUETYPE_TABLES_H

#include <cstdio>
#include <stdexcept>

namespace assetgen {

FontFace::FontFace(const std::filesystem::path& path) : path_(path) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
    // The destructor does not run when a constructor throws, so the library is released by hand
    // here.
    FT_Done_FreeType(library_);
    throw std::runtime_error(path.string() + ": cannot open font");
  }
}

FontFace::~FontFace() {
  // The face belongs to the library, so it must go first.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

FT_UInt FontFace::GlyphIndex(char32_t codePoint) const {
  const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
  if (index == 0) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    throw std::runtime_error(path_.string() + ": no glyph for " + code);
  }
  return index;
}

double FontFace::CapHeight() const {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  // The sCapHeight field exists only from version 2 of the table. Without it, an em of 1000 units
  // gives 700.
  if (os2 != nullptr && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
  return 0.7 * face_->units_per_EM;
}

}  // namespace assetgen
