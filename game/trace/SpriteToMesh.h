#pragma once

#include <memory>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
class Mesh;
class Sprite;
}  // namespace engine

// Turns a sprite's tight outline into a free-standing mesh, so a painting ray can only hit the
// sprite's visible pixels.
class SpriteToMesh {
 public:
  // The outline in the plane z = 0, texture coordinates and triangles one to one with the
  // sprite's.
  std::shared_ptr<engine::Mesh> ConvertSpriteToMesh(const engine::Sprite& sprite) const;
  // The same, every vertex turned by `rotation` about `center`.
  std::shared_ptr<engine::Mesh> ConvertSpriteToMesh(const engine::Sprite& sprite,
                                                    const engine::Quat& rotation,
                                                    const engine::Vec3& center) const;
};
