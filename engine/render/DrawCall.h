#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Color32.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Texture.h"

namespace engine {

// The one vertex layout every built-in draw uses: lines, sprites, UI and text alike.
struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color32 color{255, 255, 255, 255};
};

enum class BlendMode {
  Alpha,     // straight alpha over what is there
  Additive,  // glows and sparks
  Opaque     // no blending
};

// What a draw needs from the pipeline besides its geometry.
struct DrawState {
  // Sampled and multiplied by the vertex colour; none draws the vertex colour alone.
  std::shared_ptr<Texture> texture;
  BlendMode blend = BlendMode::Alpha;
  bool depthTest = false;
  bool depthWrite = false;

  bool operator==(const DrawState&) const = default;
};

// Triangles to draw now. The spans only need to live for the call.
struct DrawCall {
  std::span<const Vertex> vertices;
  std::span<const uint32_t> indices;  // three per triangle, into `vertices`
  DrawState state;
  // Vertex positions to clip space.
  Mat4 transform;
};

}  // namespace engine
