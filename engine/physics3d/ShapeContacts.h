#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vec3.h"

// Closed-form contacts of boxes and spheres against triangles and of spheres against boxes.
// Everything is in one shape's own frame: it sits at the origin, a box with its faces on the
// axes.
namespace engine {

// Edge i runs from corner i to corner i + 1 and is real when its bit (1 << i) is set: where
// the mesh ends or folds. Contacts on the other edges push along the face, so that shapes
// slide over the seams of a smooth surface.
struct Triangle {
  Vec3 a, b, c;
  uint8_t realEdges = 0b111;
};

// The point lies on the other shape, the unit normal points from it towards the shape at the
// origin, and a negative separation is how deep the two go into each other.
struct ShapeContact {
  Vec3 point;
  Vec3 normal;
  float separation = 0;
};

// The point of triangle abc nearest to p; `edges`, if given, gets the bits of the edges it
// lies on (none inside the face, two at a corner).
Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c,
                            uint8_t* edges = nullptr);

// Appends the contacts of the box with these half extents closer than maxSeparation: the
// overlap of the two touching faces when a face separates best, else the closest points of
// the two edges that do. Only a triangle with a real edge may push along a box face, and
// only a real edge along an edge pair.
void BoxTriangleContacts(const Vec3& halfExtents, const Triangle& triangle, float maxSeparation,
                         std::vector<ShapeContact>& out);

// Appends the sphere's contact with the triangle's nearest point, if closer than maxSeparation.
void SphereTriangleContacts(float radius, const Triangle& triangle, float maxSeparation,
                            std::vector<ShapeContact>& out);

// The contact of a box at the origin with a sphere, if closer than maxSeparation. Unlike the
// triangle routines the point lies on the box and the normal points towards the sphere.
std::optional<ShapeContact> SphereBoxContact(const Vec3& halfExtents, const Vec3& center,
                                             float radius, float maxSeparation);

// Keeps at most four contacts: the deepest, then each that widens the patch the most.
void ReduceContacts(std::vector<ShapeContact>& contacts);

}  // namespace engine
