/*
 * Asks fontconfig for the closest font to a family name and accepts the answer only if its family
 * is the one asked for, ignoring case. The lookup runs on the caller's configuration or on one
 * loaded for this call alone.
 */
#include "engine/text/FontMatch.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

namespace engine {
namespace {

std::optional<FontFile> MatchIn(FcConfig* config, const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
  // rules first and then the defaults.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* matched = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!matched) return std::nullopt;
  std::optional<FontFile> match;
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(matched, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0 &&
      FcPatternGetString(matched, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(matched, FC_INDEX, 0, &index);
    // The file name belongs to the matched pattern, so it is copied before that is destroyed. The
    // index stays 0 if the pattern has none.
    match = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(matched);
  return match;
}

}  // namespace

std::optional<FontFile> MatchFontFamily(std::string_view family, _FcConfig* config) {
  if (config) return MatchIn(config, std::string(family));
  // Handing null on to fontconfig would select its process-wide configuration. Loading one for
  // each call is slow, so repeated lookups should pass their own.
  FcConfig* own = FcInitLoadConfigAndFonts();
  if (!own) return std::nullopt;
  std::optional<FontFile> match = MatchIn(own, std::string(family));
  FcConfigDestroy(own);
  return match;
}

}  // namespace engine
