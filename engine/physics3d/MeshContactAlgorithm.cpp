#include "engine/physics3d/MeshContactAlgorithm.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/MeshEdges.h"

namespace engine {
namespace {

// Collects the contacts of one box or sphere with the triangles the mesh reports, in the
// shape's frame. The mesh's margin thickens the shape instead of the triangles.
class TriangleCollector : public btTriangleCallback {
 public:
  TriangleCollector(const btCollisionShape& shape, const btConcaveShape& mesh,
                    const btTransform& meshToShape, float maxSeparation,
                    std::vector<ShapeContact>& out)
      : realEdges_(static_cast<const uint8_t*>(mesh.getUserPointer())),
        meshToShape_(meshToShape),
        maxSeparation_(maxSeparation),
        out_(out),
        sphere_(shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const float margin = mesh.getMargin();
    if (sphere_) {
      radius_ = static_cast<const btSphereShape&>(shape).getRadius() + margin;
    } else {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      halfExtents_ = FromBullet(half) + Vec3(margin, margin, margin);
    }
  }

  void processTriangle(btVector3* corners, int, int index) override {
    const Triangle triangle{FromBullet(meshToShape_ * corners[0]),
                            FromBullet(meshToShape_ * corners[1]),
                            FromBullet(meshToShape_ * corners[2]),
                            realEdges_ ? realEdges_[index] : MeshEdges::kAllEdges};
    if (sphere_) {
      SphereTriangleContacts(radius_, triangle, maxSeparation_, out_);
    } else {
      BoxTriangleContacts(halfExtents_, triangle, maxSeparation_, out_);
    }
  }

 private:
  // Meshes built by MeshCollider say which edges are real; any other has only real ones.
  const uint8_t* realEdges_;
  btTransform meshToShape_;
  float maxSeparation_;
  std::vector<ShapeContact>& out_;
  bool sphere_;
  Vec3 halfExtents_;
  float radius_ = 0;
};

// Contacts are found out to the manifold's reach. While no point of the shape has moved half
// of that against the mesh since, whatever was left out is still a half reach away, and the
// manifold's points are only refreshed.
constexpr btScalar kRegenerateFraction = 0.5f;

}  // namespace

void MeshContactAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                            const btCollisionObjectWrapper* body1,
                                            const btDispatcherInfo&, btManifoldResult* result) {
  const btCollisionObjectWrapper* shape = ShapeOf(body0, body1);
  const btCollisionObjectWrapper* mesh = OtherOf(body0, body1);
  const auto& concave = *static_cast<const btConcaveShape*>(mesh->getCollisionShape());
  Begin(*result);

  const btTransform& shapePose = shape->getWorldTransform();
  const btTransform shapeInMesh = mesh->getWorldTransform().inverseTimes(shapePose);
  if (generated_ && hasContacts() && StillAt(shapeInMesh, *shape->getCollisionShape())) {
    End(*result);
    return;
  }
  generatedAt_ = shapeInMesh;
  generated_ = true;
  btVector3 min, max;
  shape->getCollisionShape()->getAabb(shapeInMesh, min, max);
  const float reach = maxSeparation() + concave.getMargin();
  const btVector3 margin(reach, reach, reach);

  contacts_.clear();
  TriangleCollector collector(*shape->getCollisionShape(), concave, shapeInMesh.inverse(),
                              maxSeparation(), contacts_);
  concave.processAllTriangles(&collector, min - margin, max + margin);
  ReduceContacts(contacts_);
  for (const ShapeContact& contact : contacts_) {
    Add(*result, *shape->getCollisionObject(), shapePose.getBasis() * ToBullet(contact.normal),
        shapePose * ToBullet(contact.point), contact.separation);
  }
  End(*result);
}

bool MeshContactAlgorithm::StillAt(const btTransform& shapeInMesh,
                                   const btCollisionShape& shape) const {
  btVector3 center;
  btScalar radius;
  shape.getBoundingSphere(center, radius);
  const btScalar moved = (shapeInMesh.getOrigin() - generatedAt_.getOrigin()).length();
  // Two rotations an angle a apart differ by 2 (1 - cos a), about a squared, per column.
  const btMatrix3x3& now = shapeInMesh.getBasis();
  const btMatrix3x3& then = generatedAt_.getBasis();
  btScalar columns = 0;
  for (int i = 0; i < 3; ++i) columns += (now.getColumn(i) - then.getColumn(i)).length2();
  const btScalar turned = btSqrt(columns * btScalar(0.5));
  return moved + turned * radius < kRegenerateFraction * maxSeparation();
}

}  // namespace engine
