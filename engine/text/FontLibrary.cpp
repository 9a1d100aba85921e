/*
 * Finds font files and keeps each opened face for reuse. Find asks fontconfig for the families in
 * order, then tries the fixed paths, and takes the first file that Open can load. Callers get
 * plain pointers into faces_, which stay good until the library is destroyed.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/text/FontMatch.h"

namespace engine {
namespace {

const std::string kNotoFolder = "/usr/share/fonts/truetype/noto/";

// Two families A and B with one path give: 'A', 'B' (tried fontconfig, /x.ttf).
std::string Describe(const FontRequest& request) {
  std::string text;
  for (const auto& family : request.families) text += (text.empty() ? "'" : ", '") + family + "'";
  text += " (tried fontconfig";
  for (const auto& path : request.fallbackPaths) text += ", " + path;
  return text + ")";
}

}  // namespace

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("text: FreeType did not start");
}

FontLibrary::~FontLibrary() {
  // FT_Done_FreeType also destroys faces that are still open, so the FontFace objects have to go
  // before it.
  faces_.clear();
  if (fontconfig_) FcConfigDestroy(fontconfig_);
  FT_Done_FreeType(library_);
}

FontFace* FontLibrary::Open(const std::string& path, int index) {
  auto key = std::make_pair(path, index);
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second.get();
  auto face = FontFace::Open(library_, path, index);
  // Failures are not remembered: the next call for the same path tries the file again.
  if (!face) return nullptr;
  return faces_.emplace(std::move(key), std::move(face)).first->second.get();
}

FontFace* FontLibrary::Find(const FontRequest& request) {
  for (const auto& family : request.families) {
    // Loaded once and shared by later lookups, since loading reads the list of installed fonts. If
    // it fails the pointer stays null, and the next family tries again.
    if (!fontconfig_) fontconfig_ = FcInitLoadConfigAndFonts();
    if (auto match = MatchFontFamily(family, fontconfig_)) {
      if (FontFace* face = Open(match->path, match->index)) return face;
    }
  }
  for (const auto& path : request.fallbackPaths) {
    if (FontFace* face = Open(path)) return face;
  }
  Log::Error("text: no font found for " + Describe(request));
  return nullptr;
}

FontChain FontLibrary::DefaultChain() {
  const FontRequest latin{{"Noto Sans"}, {kNotoFolder + "NotoSans-Regular.ttf"}};
  const FontRequest arabic{
      {"Noto Sans Arabic", "Noto Naskh Arabic"},
      {kNotoFolder + "NotoSansArabic-Regular.ttf", kNotoFolder + "NotoNaskhArabic-Regular.ttf"}};
  const FontRequest coptic{{"Noto Sans Coptic"}, {kNotoFolder + "NotoSansCoptic-Regular.ttf"}};
  // Order decides shared characters: one that both the Latin and the Arabic face contain is drawn
  // from the Latin one.
  return FontChain({Find(latin), Find(arabic), Find(coptic)});
}

}  // namespace engine
