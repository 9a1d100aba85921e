/*
 * Null faces are dropped at construction, so face indices count just the remaining ones and
 * lookups need no null check.
 */
#include "engine/text/FontChain.h"

#include <algorithm>
#include <utility>

namespace engine {

FontChain::FontChain(std::vector<FontFace*> faces) : faces_(std::move(faces)) {
  std::erase(faces_, nullptr);
}

int FontChain::FaceFor(char32_t codePoint) const {
  for (int i = 0; i < size(); ++i) {
    if (faces_[i]->Covers(codePoint)) return i;
  }
  return -1;
}

}  // namespace engine
