#pragma once

#include <memory>
#include <vector>

#include "engine/math/MeshData.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/MeshEdges.h"
#include "engine/physics3d/PhysicsQuery.h"

class btTriangleIndexVertexArray;

namespace engine {

// Triangles, either as they are (double-sided for rays; for static and kinematic use) or as
// their convex hull (`convex`, which dynamic bodies need).
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  bool convex() const { return convex_; }
  void SetConvex(bool convex);
  const MeshData& mesh() const { return mesh_; }
  // Takes a copy. A mesh with the same triangles as the last one, whose positions moved, refits
  // the shape in place (cheap enough for every frame); either way bodies resting on it wake. A
  // malformed mesh is reported and refused, keeping the last one.
  bool SetMesh(const MeshData& mesh);

  // Makes a ray hit on `triangle` exact and adds its barycentric and texture coordinates.
  void RefineHit(const Vec3& origin, const Vec3& direction, int triangle, RaycastHit& hit) const;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) override;
  Vec3 ClosestPointInShape(const Vec3& point, const Vec3& scale) const override;

 private:
  friend void RegisterPhysics3DComponents();
  bool Validate(const MeshData& mesh) const;
  void FillVertices(const Vec3& scale);
  void Refit();
  Vec3 Vertex(uint32_t index) const;
  bool Contains(const Vec3& point) const;

  bool convex_ = false;
  MeshData mesh_;
  // The shape's data: scaled positions (x, y, z) and triangle indices.
  std::vector<float> vertices_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  // The triangles' real edges; the shape's user pointer points at their masks for contacts.
  MeshEdges edges_;
};

}  // namespace engine
