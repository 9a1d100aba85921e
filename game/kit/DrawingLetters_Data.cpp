/*
 * Finds a letter's texture by exact key, first match first, and resolves the sprite of that item
 * alone; a missing item or picture gives null.
 */
#include "game/kit/DrawingLetters_Data.h"

#include <algorithm>

std::shared_ptr<engine::Texture> DrawingLetters_Data::FindTexture(const std::string& key) {
  const auto item =
      std::find_if(drawingLetterItems.begin(), drawingLetterItems.end(),
                   [&](const DrawingLetterItem& candidate) { return candidate.key == key; });
  if (item == drawingLetterItems.end()) return nullptr;
  const auto& sprite = item->valueSprite.Resolve(*this);
  return sprite ? sprite->texture() : nullptr;
}
