#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "tools/content-check/GlyphCoverage.h"

namespace quillora::tools {

// Finds installed font files by family name through fontconfig.
class FontLocator {
 public:
  // The file of exactly that family (the game's own lookup); none when it is not installed.
  static std::optional<std::filesystem::path> Find(const std::string& family);

  // Gives each of COP, EN and AR, except those in `skip`, the chain the game's text layout uses:
  // the script's own Noto font, then Noto Sans. False, with `error` set, when one is missing.
  static bool AddDefaultFonts(GlyphCoverage& glyphs, const std::set<std::string>& skip,
                              std::string& error);
};

}  // namespace quillora::tools
