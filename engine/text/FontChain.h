#pragma once

#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

// Faces in fallback order: a character goes to the first face that has a glyph for it.
// The faces belong to a FontLibrary, which must outlive the chain.
class FontChain {
 public:
  FontChain() = default;
  explicit FontChain(std::vector<FontFace*> faces);

  int size() const { return static_cast<int>(faces_.size()); }
  FontFace& face(int index) const { return *faces_[index]; }

  // -1 when no face has the character.
  int FaceFor(char32_t codePoint) const;
  bool Covers(char32_t codePoint) const { return FaceFor(codePoint) >= 0; }

 private:
  std::vector<FontFace*> faces_;
};

}  // namespace engine
