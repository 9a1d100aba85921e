/*
 * Manages the manifold that contact routines write to: it is either lent through the construction
 * info or created here, and ownsManifold_ decides whether this object releases, lists and
 * refreshes it. Begin must come before Add so that the result writes to this manifold, and End
 * closes the update.
 */
#include "engine/physics3d/ClosedFormAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine {

ClosedFormAlgorithm::ClosedFormAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      manifold_(info.m_manifold),
      ownsManifold_(!info.m_manifold),
      swapped_(swapped) {
  // An own manifold has the shape as its first body whatever the order of the pair, so Add need
  // not turn its contacts.
  if (ownsManifold_) {
    manifold_ = m_dispatcher->getNewManifold(ShapeOf(body0, body1)->getCollisionObject(),
                                             OtherOf(body0, body1)->getCollisionObject());
  }
}

ClosedFormAlgorithm::~ClosedFormAlgorithm() {
  if (ownsManifold_) m_dispatcher->releaseManifold(manifold_);
}

void ClosedFormAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (ownsManifold_) manifolds.push_back(manifold_);
}

btScalar ClosedFormAlgorithm::maxSeparation() const {
  return manifold_->getContactBreakingThreshold();
}

bool ClosedFormAlgorithm::hasContacts() const {
  return manifold_->getNumContacts() > 0;
}

void ClosedFormAlgorithm::Begin(btManifoldResult& result) {
  result.setPersistentManifold(manifold_);
}

// The manifold keeps its points as seen from its first body; a manifold lent by another
// algorithm may have the shape second.
void ClosedFormAlgorithm::Add(btManifoldResult& result, const btCollisionObject& shape,
                              const btVector3& normal, const btVector3& point,
                              btScalar separation) {
  if (manifold_->getBody0() == &shape) {
    result.addContactPoint(normal, point, separation);
  } else {
    // Moves the point onto the shape and flips the normal: normal (0, 1, 0), point y 0 and
    // separation -0.1 become (0, -1, 0) and y -0.1.
    result.addContactPoint(-normal, point + normal * separation, separation);
  }
}

void ClosedFormAlgorithm::End(btManifoldResult& result) {
  if (ownsManifold_) result.refreshContactPoints();
}

}  // namespace engine
