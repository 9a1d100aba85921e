#pragma once

#include <string>

#include "game/content/CopticSentence.h"
#include "game/content/CopticWord.h"

namespace com::Orblin::Verdanta::Core {

struct CopticLevel {
  std::string keyLetter;
  CopticWord copticWord;
  CopticSentence copticSentence;
};

}  // namespace com::Orblin::Verdanta::Core
