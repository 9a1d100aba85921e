/*
 * Keeps open FreeType faces in a chain per language and answers whether one of them has a given
 * character. The constructor does not report a failed FreeType start; it leaves the library null,
 * and AddFont then returns the error.
 */
#include "tools/content-check/GlyphCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <vector>

namespace quillora::tools {

struct GlyphCoverage::Fonts {
  FT_Library library = nullptr;
  // std::less<> lets find take a string_view without building a string first.
  std::map<std::string, std::vector<FT_Face>, std::less<>> chains;
};

GlyphCoverage::GlyphCoverage() : fonts_(std::make_unique<Fonts>()) {
  if (FT_Init_FreeType(&fonts_->library) != 0) {
    fonts_->library = nullptr;
  }
}

GlyphCoverage::~GlyphCoverage() {
  // Faces go before the library, because FT_Done_FreeType also frees the faces it still holds and
  // closing them afterwards would use freed memory.
  for (auto& [language, faces] : fonts_->chains) {
    for (FT_Face face : faces) {
      FT_Done_Face(face);
    }
  }
  if (fonts_->library != nullptr) {
    FT_Done_FreeType(fonts_->library);
  }
}

bool GlyphCoverage::AddFont(const std::string& language, const std::filesystem::path& file,
                            std::string& error) {
  if (fonts_->library == nullptr) {
    error = "FreeType could not start";
    return false;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(fonts_->library, file.c_str(), 0, &face) != 0) {
    error = "cannot read the font " + file.string();
    return false;
  }
  // The chain is created only once a face is open, so a language that Knows accepts has at least
  // one font.
  fonts_->chains[language].push_back(face);
  return true;
}

bool GlyphCoverage::Knows(std::string_view language) const {
  return fonts_->chains.find(language) != fonts_->chains.end();
}

bool GlyphCoverage::Covers(std::string_view language, char32_t character) const {
  auto chain = fonts_->chains.find(language);
  if (chain == fonts_->chains.end()) {
    return false;
  }
  for (FT_Face face : chain->second) {
    // FreeType returns index 0 when the font has no glyph for the character.
    if (FT_Get_Char_Index(face, character) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace quillora::tools
