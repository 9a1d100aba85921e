/*
 * Keeps a mesh as given in mesh_ and as scaled flat arrays in vertices_ and indices_, over which
 * the Bullet shape is built. SetMesh checks new data, then either moves the corners under the
 * existing triangle shape or has a new one built. The triangle shape reads the arrays in place, so
 * they must not be reallocated while it is in use. Ray refinement and closest-point queries read
 * the same arrays and so work in the shape's own frame, with scale already applied.
 */
#include "engine/physics3d/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/ShapeContacts.h"

namespace engine {
namespace {

// Hull points get a thin margin of their own so rays and contacts stay close to the surface.
constexpr float kHullMargin = 0.01f;

}  // namespace

// Defined here, like the destructor, because the header only declares btTriangleIndexVertexArray
// and unique_ptr needs the full type to delete it.
MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  Rebuild();
}

bool MeshCollider::SetMesh(const MeshData& mesh) {
  if (!Validate(mesh)) return false;
  // Decided before mesh_ is overwritten, as it compares old with new. Refit needs an existing
  // triangle shape, which a hull or an empty mesh does not have, and an equal position count keeps
  // vertices_ at the address Bullet holds.
  const bool refit = shape() && !convex_ && !indices_.empty() &&
                     mesh.positions.size() == mesh_.positions.size() &&
                     mesh.indices == mesh_.indices;
  mesh_ = mesh;
  if (refit) {
    Refit();
  } else {
    Rebuild();
  }
  return true;
}

// The indexing elsewhere in this class is unchecked and relies on this. Seven indices are refused,
// and so is index 4 with four positions, where 3 is the last. An empty mesh passes.
bool MeshCollider::Validate(const MeshData& mesh) const {
  std::string problem;
  if (mesh.indices.size() % 3 != 0) {
    problem = std::to_string(mesh.indices.size()) + " indices do not make whole triangles";
  } else if (!mesh.uvs.empty() && mesh.uvs.size() != mesh.positions.size()) {
    problem = std::to_string(mesh.uvs.size()) + " texture coordinates for " +
              std::to_string(mesh.positions.size()) + " positions";
  } else {
    const auto bad = std::find_if(mesh.indices.begin(), mesh.indices.end(),
                                  [&](uint32_t index) { return index >= mesh.positions.size(); });
    if (bad != mesh.indices.end())
      problem = "index " + std::to_string(*bad) + " at " +
                std::to_string(bad - mesh.indices.begin()) + " is past the " +
                std::to_string(mesh.positions.size()) + " positions";
  }
  if (problem.empty()) return true;
  Log::Error("MeshCollider on '" + object().Path() + "': mesh refused: " + problem);
  return false;
}

// Position 2 lands in floats 6, 7 and 8. Filling again with the same number of positions reuses
// the buffer.
void MeshCollider::FillVertices(const Vec3& scale) {
  vertices_.resize(mesh_.positions.size() * 3);
  for (size_t i = 0; i < mesh_.positions.size(); ++i) {
    const Vec3 scaled = mesh_.positions[i] * scale;
    vertices_[3 * i] = scaled.x;
    vertices_[3 * i + 1] = scaled.y;
    vertices_[3 * i + 2] = scaled.z;
  }
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale) {
  FillVertices(scale);
  indices_.assign(mesh_.indices.begin(), mesh_.indices.end());
  triangles_.reset();
  // A hull needs only positions, and Bullet copies them, so it does not depend on vertices_
  // afterwards.
  if (convex_ && !vertices_.empty()) {
    auto hull = std::make_unique<btConvexHullShape>(vertices_.data(),
                                                    static_cast<int>(mesh_.positions.size()),
                                                    static_cast<int>(3 * sizeof(float)));
    hull->setMargin(kHullMargin);
    return hull;
  }
  // With nothing to collide, an empty shape stands in, as a triangle tree cannot be built from no
  // triangles.
  if (convex_ || indices_.empty()) return std::make_unique<btEmptyShape>();
  // Copies nothing: it points into indices_ and vertices_, with strides of three ints and three
  // floats, so it and both vectors must outlive the shape.
  triangles_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh_.positions.size()), vertices_.data(),
      static_cast<int>(3 * sizeof(float)));
  edges_.Build(vertices_, indices_);
  auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true, true);
  // Taken after Build has sized the masks. The address stays good through Refit, because Update
  // writes the same number of masks into the same storage.
  shape->setUserPointer(const_cast<uint8_t*>(edges_.masks().data()));
  return shape;
}

// Same triangles, moved corners: the tree keeps its layout and only its boxes are recomputed.
void MeshCollider::Refit() {
  FillVertices(shapeScale());
  // The box starts inside out, so the first vertex sets both corners: after (1, 2, 3) alone, min
  // and max are both (1, 2, 3).
  btVector3 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max());
  btVector3 max = -min;
  for (size_t i = 0; i < mesh_.positions.size(); ++i) {
    const btVector3 vertex(vertices_[3 * i], vertices_[3 * i + 1], vertices_[3 * i + 2]);
    min.setMin(vertex);
    max.setMax(vertex);
  }
  // The cast holds because SetMesh calls this only for a triangle shape. The tree stores its boxes
  // quantized within the overall bounds, so it needs the new ones.
  static_cast<btBvhTriangleMeshShape*>(shape())->refitTree(min, max);
  edges_.Update(vertices_, indices_);
  ShapeChanged();
}

Vec3 MeshCollider::Vertex(uint32_t index) const {
  return {vertices_[3 * index], vertices_[3 * index + 1], vertices_[3 * index + 2]};
}

void MeshCollider::RefineHit(const Vec3& origin, const Vec3& direction, int triangle,
                             RaycastHit& hit) const {
  const size_t first = static_cast<size_t>(triangle) * 3;
  // With six indices, triangle 1 starts at 3 and is accepted, while triangle 2 starts at 6 and
  // leaves the hit as it was.
  if (triangle < 0 || first + 2 >= indices_.size()) return;
  Vec3 position;
  Quat rotation;
  ShapePose(position, rotation);
  // The pose holds no scale, so lengths match in both frames and the distance found here is also
  // right in world space.
  const Quat inverse = Quat::Inverse(rotation);
  const Vec3 from = inverse * (origin - position);
  const Vec3 along = inverse * direction;
  const Vec3 a = Vertex(indices_[first]), b = Vertex(indices_[first + 1]),
             c = Vertex(indices_[first + 2]);
  // Moller-Trumbore: where the ray meets the triangle's plane, in corner weights.
  const Vec3 ab = b - a, ac = c - a;
  const Vec3 p = Vec3::Cross(along, ac);
  const float determinant = Vec3::Dot(ab, p);
  // The ray runs along the plane or the triangle has no area; the hit is left untouched rather
  // than divided by almost zero.
  if (std::fabs(determinant) < 1e-12f) return;
  const Vec3 s = from - a;
  const Vec3 q = Vec3::Cross(s, ab);
  // The triangle is taken as already hit, so weights just outside it are pulled back to its edge:
  // with u at 0.7, a v of 0.31 becomes 0.3 and the three weights still sum to 1.
  const float u = std::clamp(Vec3::Dot(s, p) / determinant, 0.0f, 1.0f);
  const float v = std::clamp(Vec3::Dot(along, q) / determinant, 0.0f, 1.0f - u);
  const float distance = Vec3::Dot(ac, q) / determinant;
  Vec3 normal = Vec3::Cross(ab, ac).Normalized();
  // Faces the normal against the ray whatever the winding, so both sides of a triangle can be hit.
  if (Vec3::Dot(normal, along) > 0) normal = -normal;
  hit.distance = distance;
  hit.point = origin + direction * distance;
  hit.normal = rotation * normal;
  hit.triangleIndex = triangle;
  hit.barycentricCoordinate = Vec3(1 - u - v, u, v);
  if (!mesh_.uvs.empty()) {
    const Vec2& ta = mesh_.uvs[mesh_.indices[first]];
    const Vec2& tb = mesh_.uvs[mesh_.indices[first + 1]];
    const Vec2& tc = mesh_.uvs[mesh_.indices[first + 2]];
    hit.textureCoord = ta * (1 - u - v) + tb * u + tc * v;
  }
}

bool MeshCollider::Contains(const Vec3& point) const {
  if (!convex_ || indices_.empty()) return false;
  Vec3 centroid;
  const size_t count = vertices_.size() / 3;
  for (size_t i = 0; i < count; ++i) centroid += Vertex(static_cast<uint32_t>(i));
  centroid /= static_cast<float>(count);
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const Vec3 a = Vertex(indices_[i]), b = Vertex(indices_[i + 1]), c = Vertex(indices_[i + 2]);
    Vec3 normal = Vec3::Cross(b - a, c - a);
    if (Vec3::Dot(normal, centroid - a) > 0) normal = -normal;
    if (Vec3::Dot(normal, point - a) > 0) return false;
  }
  return true;
}

Vec3 MeshCollider::ClosestPointInShape(const Vec3& point, const Vec3&) const {
  // A point inside a convex mesh is its own closest point, and so is any point when there are no
  // triangles. Without convex, Contains is false and the nearest surface point is returned.
  if (indices_.empty() || Contains(point)) return point;
  Vec3 best = point;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const Vec3 candidate = ClosestPointOnTriangle(point, Vertex(indices_[i]),
                                                  Vertex(indices_[i + 1]), Vertex(indices_[i + 2]));
    const float distance = (candidate - point).SqrMagnitude();
    // Squared distances order the same as real ones, and on a tie the earlier triangle wins.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

}  // namespace engine
