#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontChain.h"
#include "engine/text/FontFace.h"

struct _FcConfig;

namespace engine {

// Where to look for one font: fontconfig families first, then fixed paths for machines where
// fontconfig knows nothing (minimal containers).
struct FontRequest {
  std::vector<std::string> families;
  std::vector<std::string> fallbackPaths;
};

// Owns FreeType and every face it opened; faces live as long as the library.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The same file is opened once. Null (logged) when it cannot be read.
  FontFace* Open(const std::string& path, int index = 0);
  // Null, with an error naming the request, when neither fontconfig nor the paths give a font.
  FontFace* Find(const FontRequest& request);
  // Latin, Arabic, Coptic: the game's UI and letters.
  FontChain DefaultChain();

 private:
  FT_LibraryRec_* library_ = nullptr;
  _FcConfig* fontconfig_ = nullptr;  // loaded on the first match; its own, not the global one
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
