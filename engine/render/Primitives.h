#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Low-poly shapes made in code, centred on the origin: flat faces (one normal per face) for
// the box, plane and quad; smooth normals for the round ones, whose few segments still read as
// facets.
class Primitives {
 public:
  static std::shared_ptr<Mesh> Box(const Vec3& size = Vec3::One());
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f,
                                        int segments = 12);
  // In the XZ plane, facing up, split into cells so lighting and colliders have vertices to
  // work with.
  static std::shared_ptr<Mesh> Plane(float size = 10.0f, int cells = 10);
  // In the XY plane, facing the camera (-z).
  static std::shared_ptr<Mesh> Quad(float size = 1.0f);
  // "box", "sphere", "cylinder", "plane" or "quad" at their default sizes; nothing otherwise.
  static std::shared_ptr<Mesh> ByName(std::string_view name);
};

}  // namespace engine
