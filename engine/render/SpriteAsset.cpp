/*
 * Resolves a sprite field's name lazily and keeps the result in the field until a different name
 * is read.
 */
#include "engine/render/SpriteAsset.h"

#include "engine/core/FieldReader.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

const std::shared_ptr<Sprite>& SpriteAsset::Resolve(SpriteLibrary* library) {
  if (!sprite && !name.empty() && library) sprite = library->Find(name);
  return sprite;
}

void ReadField(FieldReader& reader, SpriteAsset& value) {
  std::string name = value.name;
  reader.Read(name);
  // An unchanged name keeps the sprite, including one set by code; a new name drops it, so Resolve
  // looks it up again.
  if (name == value.name) return;
  value.name = std::move(name);
  value.sprite.reset();
}

}  // namespace engine
