#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

class Component;
class FieldReader;

// A material field. Authored as {"shader": "lit" | "unlit" | "sprite", "color": ...,
// "texture": sprite name, "repeat": bool, "transparent": bool}; the material is made while the
// file is read, so every copy of a prefab shares it. {"ref": id} shares the material of the
// MeshRenderer on that object of the same file instead, so a scene can give many objects one
// material and change it once for all of them. "repeat" tiles the texture past its edges.
struct MaterialAsset {
  std::shared_ptr<Material> material;
  // The authored main texture, looked up when first drawn.
  SpriteAsset texture;
  bool repeat = false;

  // The material with its authored texture filled in when it can be.
  const std::shared_ptr<Material>& Resolve(const Component& asker);
};

void ReadField(FieldReader& reader, MaterialAsset& value);

}  // namespace engine
