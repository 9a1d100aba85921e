/*
 * Turns font family names into installed files and loads them into a GlyphCoverage, one chain per
 * language code.
 */
#include "tools/content-check/FontLocator.h"

#include <map>
#include <vector>

#include "engine/text/FontMatch.h"

namespace quillora::tools {

std::optional<std::filesystem::path> FontLocator::Find(const std::string& family) {
  if (auto match = engine::MatchFontFamily(family)) return std::filesystem::path(match->path);
  return std::nullopt;
}

bool FontLocator::AddDefaultFonts(GlyphCoverage& glyphs, const std::set<std::string>& skip,
                                  std::string& error) {
  // The order inside each list matters: fonts are appended in this order, so the script's own font
  // comes before the general one.
  static const std::map<std::string, std::vector<std::string>> kFamilies = {
      {"COP", {"Noto Sans Coptic", "Noto Sans"}},
      {"EN", {"Noto Sans"}},
      {"AR", {"Noto Sans Arabic", "Noto Sans"}},
  };
  for (const auto& [language, families] : kFamilies) {
    if (skip.count(language) != 0) {
      continue;
    }
    for (const std::string& family : families) {
      const auto file = Find(family);
      if (!file) {
        error = "font \"" + family + "\" is not installed (install fonts-noto-core)";
        // Stops at the first failure; fonts added before it stay in `glyphs`, so a false result
        // can leave partly filled chains.
        return false;
      }
      if (!glyphs.AddFont(language, *file, error)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace quillora::tools
