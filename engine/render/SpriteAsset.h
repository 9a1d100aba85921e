#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class Component;
class FieldReader;

// A sprite field: authored data names the sprite, code may set one directly. The name is looked
// up in the sprite library on first use; copies (instantiation) share the sprite.
struct SpriteAsset {
  std::string name;
  std::shared_ptr<Sprite> sprite;

  SpriteAsset() = default;
  SpriteAsset(std::shared_ptr<Sprite> value)
      : name(value ? value->name() : std::string()), sprite(std::move(value)) {}
  // A sprite to look up by `name` on first use (content names pictures by file, which the
  // library knows them by too).
  static SpriteAsset Named(std::string name) {
    SpriteAsset asset;
    asset.name = std::move(name);
    return asset;
  }

  // The sprite, looked up by name in the world's sprite library for `asker` when not known yet
  // (none without a library).
  const std::shared_ptr<Sprite>& Resolve(const Component& asker);
};

// Authored as the sprite's name, a string; "" for none.
void ReadField(FieldReader& reader, SpriteAsset& value);

}  // namespace engine
