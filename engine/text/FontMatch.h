#pragma once

#include <optional>
#include <string>
#include <string_view>

struct _FcConfig;

namespace engine {

// An installed font file, as fontconfig names it.
struct FontFile {
  std::string path;
  int index = 0;
};

// The file fontconfig has for exactly this family, if any: fontconfig always offers something,
// and only an exact family counts, or a script would be drawn with a substitute that lacks it.
// `config` is the caller's configuration; without one a configuration of its own is loaded and
// released again (fontconfig's process-wide one lives until exit).
std::optional<FontFile> MatchFontFamily(std::string_view family, _FcConfig* config = nullptr);

}  // namespace engine
