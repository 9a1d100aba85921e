#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/core/LocalizedText.h"

namespace com::Orblin::Verdanta::Core {

// A letter in one form (capital or small). Its "COP" text is the glyph itself.
class CopticLetter : public LocalizedText {
 public:
  // Pronunciation notes for the dictionary, per interface language, in authored order.
  engine::OrderedMap<std::vector<std::string>> notes;
};

}  // namespace com::Orblin::Verdanta::Core
