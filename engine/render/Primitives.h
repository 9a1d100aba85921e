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
  // Along y with round ends; `height` runs from tip to tip and is at least the diameter.
  // `rings` is per end.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12,
                                       int rings = 4);
  // Along y: the base circle at -height/2, the tip at +height/2.
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
  // In the XZ plane, facing up, split into cells so lighting and colliders have vertices to
  // work with.
  static std::shared_ptr<Mesh> Plane(float size = 10.0f, int cells = 10);
  // In the XY plane, facing the camera (-z).
  static std::shared_ptr<Mesh> Quad(float size = 1.0f);
  // "box", "sphere", "cylinder", "capsule", "cone", "plane" or "quad" at their default sizes.
  // The solids also come sized, "NAME W H D", stretched to fill a box that size about the origin
  // (a capsule keeps round ends of the smallest side's diameter), so scenes need no scale on an
  // object whose children must not be stretched. Nothing for any other name or a size that is
  // not three positive numbers.
  static std::shared_ptr<Mesh> ByName(std::string_view name);
};

}  // namespace engine
