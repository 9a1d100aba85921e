/*
 * Collides one sphere with one box by closed form, working in the box's own frame. The sphere's
 * centre is brought into that frame, SphereBoxContact finds at most one contact there, and the
 * result is taken back to world space and added between Begin and End.
 */
#include "engine/physics3d/SphereBoxAlgorithm.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/ShapeContacts.h"

namespace engine {

void SphereBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                          const btCollisionObjectWrapper* body1,
                                          const btDispatcherInfo&, btManifoldResult* result) {
  const btCollisionObjectWrapper* sphere = ShapeOf(body0, body1);
  const btCollisionObjectWrapper* box = OtherOf(body0, body1);
  const btTransform& boxPose = box->getWorldTransform();
  const btVector3 center = boxPose.invXform(sphere->getWorldTransform().getOrigin());
  const auto& boxShape = *static_cast<const btBoxShape*>(box->getCollisionShape());
  const float radius = static_cast<const btSphereShape*>(sphere->getCollisionShape())->getRadius();
  Begin(*result);
  if (const auto contact = SphereBoxContact(FromBullet(boxShape.getHalfExtentsWithMargin()),
                                            FromBullet(center), radius, maxSeparation())) {
    // The contact's normal is a direction, so only the box's rotation applies to it; its point is
    // a position and needs the whole pose.
    Add(*result, *sphere->getCollisionObject(), boxPose.getBasis() * ToBullet(contact->normal),
        boxPose * ToBullet(contact->point), contact->separation);
  }
  End(*result);
}

}  // namespace engine
