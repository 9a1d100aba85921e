/*
 * Looks a named sprite up on first use and keeps it until a field read changes the name.
 */
#include "engine/render/SpriteAsset.h"

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

const std::shared_ptr<Sprite>& SpriteAsset::Resolve(const Component& asker) {
  if (sprite || name.empty()) return sprite;
  if (auto* library = asker.world().FindService<SpriteLibrary>())
    sprite = library->Find(name, asker.Describe());
  return sprite;
}

void ReadField(FieldReader& reader, SpriteAsset& value) {
  std::string name = value.name;
  reader.Read(name);
  // Rereading the same name keeps the sprite, even one set by code.
  if (name == value.name) return;
  value.name = std::move(name);
  value.sprite.reset();
}

}  // namespace engine
