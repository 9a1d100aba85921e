/*
 * Asks fontconfig for the closest match to a family name and returns its file, once the answer is
 * seen to be that family.
 */
#include "FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
// A configuration of our own, released after the lookup, rather than fontconfig's process-wide
// one that lives until exit.
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

}  // namespace

std::filesystem::path FontLocator::Find(const std::string& family) {
  Config config(FcInitLoadConfigAndFonts());
  Pattern query(FcPatternCreate());
  FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Both substitutions must run before the match: they apply the configuration's rules and fill in
  // the defaults the matcher expects.
  FcConfigSubstitute(config.get(), query.get(), FcMatchPattern);
  FcDefaultSubstitute(query.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config.get(), query.get(), &result));
  FcChar8* found = nullptr;
  FcChar8* file = nullptr;
  // Only the first family name of the match is compared, ignoring case, so "noto sans" accepts
  // "Noto Sans". The check on match comes first because the later calls read from it.
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
      strcasecmp(reinterpret_cast<const char*>(found), family.c_str()) != 0 ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("font \"" + family +
                             "\" is not installed (scripts/bootstrap installs the Noto fonts)");
  }
  // The string belongs to the match pattern, so it is copied into the path before that pattern is
  // destroyed on return.
  return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace assetgen
