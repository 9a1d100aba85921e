#pragma once

#include "engine/text/FontChain.h"
#include "engine/text/FontLibrary.h"

namespace engine::testing {

// Opening the fonts and asking fontconfig is slow: every test shares one library.
inline FontLibrary& SharedFontLibrary() {
  static FontLibrary library;
  return library;
}

inline const FontChain& SharedChain() {
  static const FontChain chain = SharedFontLibrary().DefaultChain();
  return chain;
}

}  // namespace engine::testing
