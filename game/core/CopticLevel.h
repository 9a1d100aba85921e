/*
 * Groups what one level teaches: the key of its letter, a word and a sentence.
 */
#pragma once

#include <string>

#include "game/core/CopticSentence.h"
#include "game/core/CopticWord.h"

namespace com::Orblin::Verdanta::Core {

struct CopticLevel {
  std::string keyLetter;
  CopticWord copticWord;
  CopticSentence copticSentence;
};

}  // namespace com::Orblin::Verdanta::Core
