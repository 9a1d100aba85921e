#pragma once

#include "game/kit/LetterSet.h"

namespace com::Orblin::Verdanta::MiniGames {

// The letters of a 3D mini-game: each a copy of `model` drawing the letter's generated mesh
// (`meshes/<letter key>.qmesh`), loaded only when the letter is first shown.
class LetterModelSet : public LetterSet {
 protected:
  const char* MissingPart(const engine::Object& model) const override;
  void Dress(engine::Object& copy, const std::string& key) const override;
};

}  // namespace com::Orblin::Verdanta::MiniGames
