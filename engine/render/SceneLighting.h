#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

class World;

// The one warm key light and the ambient light that lit materials are shaded with. A world
// without a DirectionalLight keeps these defaults: sunlight from above, behind the viewer's
// left shoulder, and a cool fill so shadowed sides are never black.
struct SceneLighting {
  // Where the light travels (from the light into the scene).
  Vec3 direction = Vec3(0.35f, -0.8f, 0.5f).Normalized();
  Color keyColor{1.0f, 0.92f, 0.78f, 1};
  float keyIntensity = 0.85f;
  Color ambientColor{0.42f, 0.46f, 0.55f, 1};

  // The world's lighting, made with the defaults on first use.
  static SceneLighting& Of(World& world);
  // Lit colour for a surface of colour `albedo` facing `normal` (unit length).
  Color Shade(const Color& albedo, const Vec3& normal) const;

  bool operator==(const SceneLighting&) const = default;
};

}  // namespace engine
