#pragma once

#include "game/kit/LetterSet.h"

namespace com::Orblin::Verdanta::MiniGames {

// The letters of a 2D mini-game: each a copy of `model` showing the letter's generated sprite
// (`letters/<letter key>.png`), with its 2D box collider, when it has one, sized to the sprite.
class LetterSpriteSet : public LetterSet {
 protected:
  const char* MissingPart(const engine::Object& model) const override;
  void Dress(engine::Object& copy, const std::string& key) const override;
};

}  // namespace com::Orblin::Verdanta::MiniGames
