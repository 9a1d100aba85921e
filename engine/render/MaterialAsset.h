#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

class Component;
class FieldReader;

// A material field. Authored as {"shader": "lit" | "unlit" | "sprite", "color": ...,
// "texture": sprite name, "transparent": bool}; the material is made while the file is read,
// so every copy of a prefab shares it.
struct MaterialAsset {
  std::shared_ptr<Material> material;
  // The authored main texture, looked up when first drawn.
  SpriteAsset texture;

  // The material with its authored texture filled in when it can be.
  const std::shared_ptr<Material>& Resolve(const Component& asker);
};

void ReadField(FieldReader& reader, MaterialAsset& value);

}  // namespace engine
