#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/content/CopticLetter.h"
#include "game/content/CopticLevel.h"
#include "game/content/OrderedMap.h"

namespace com::Orblin::Verdanta::Core {

// The taught content: the alphabet and the levels, both in authored order. The order of
// `levels` is the play order; the order of `letters` decides which letter wins a shared glyph.
struct CopticDatabase {
  std::string name;
  OrderedMap<CopticLetter> letters;
  OrderedMap<CopticLevel> levels;

  // Key of the first letter whose "COP" text (with the usual fallback) equals the argument.
  std::optional<std::string> GetKey(std::string_view copticLetter) const;
  const CopticLetter* GetLetter(std::string_view key) const;
};

}  // namespace com::Orblin::Verdanta::Core
