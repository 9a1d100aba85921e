/*
 * Finds font files through fontconfig and loads the ones each language needs into a GlyphCoverage.
 * AddDefaultFonts calls Find for one family after another and stops at the first that is absent or
 * unreadable; fonts added before that stay in the coverage. Each call of Find loads the
 * configuration anew, so Noto Sans is searched for again for every language that uses it.
 */
#include "tools/content-check/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <vector>

namespace quillora::tools {

std::optional<std::filesystem::path> FontLocator::Find(const std::string& family) {
  std::optional<std::filesystem::path> found;
  // A configuration of our own, destroyed below: the library's shared one is never freed.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    return found;
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
  // fontconfig expects both substitution steps on the pattern before FcFontMatch; they apply the
  // configured rules and fill in unset properties.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    // Only the match's first family name is compared, letter for letter. The strings belong to the
    // match, so the path is copied before the match is destroyed.
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily)) {
      found = std::filesystem::path(reinterpret_cast<const char*>(file));
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

bool FontLocator::AddDefaultFonts(GlyphCoverage& glyphs, const std::set<std::string>& skip,
                                  std::string& error) {
  // Within a list the order is the order of the chain. The map itself is walked by key, so with
  // several fonts absent the error names the one for AR first.
  static const std::map<std::string, std::vector<std::string>> kFamilies = {
      {"COP", {"Noto Sans Coptic", "Noto Sans"}},
      {"EN", {"Noto Sans"}},
      {"AR", {"Noto Sans Arabic", "Noto Sans"}},
  };
  for (const auto& [language, families] : kFamilies) {
    // A skipped language gets no fonts here, so GlyphCoverage knows it only if the caller adds
    // some.
    if (skip.count(language) != 0) {
      continue;
    }
    for (const std::string& family : families) {
      const auto file = Find(family);
      if (!file) {
        error = "font \"" + family + "\" is not installed (install fonts-noto-core)";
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
