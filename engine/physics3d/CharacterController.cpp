/*
 * Moves an upright capsule by sweeping it through the Bullet world instead of letting the solver
 * push it. Move makes one Travel, which rises, slides and descends in that order, and repeats it
 * without the step lift when the first try lands on something too high. The phases share Sweep for
 * finding obstacles and flags_ for collecting the sides that were hit, and they aim to stop a skin
 * width short of an obstacle. Positions passed between them are capsule centres, so Move adds the
 * difference to the transform rather than storing the position itself.
 */
#include "engine/physics3d/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;

// The nearest solid hit of a sweep, leaving out the controller's own object and any surface the
// sweep moves away from (those it merely touches).
class SweepCollector : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCollector(const btVector3& from, const btVector3& to, const Object& owner)
      : ClosestConvexResultCallback(from, to),
        owner_(owner),
        direction_((to - from).normalized()) {}

  // Replaces the base class's group and mask test, so those filters play no part here. An object
  // with neither user index keeps belongsTo null and can therefore block the sweep.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object->hasContactResponse()) return false;
    const Object* belongsTo = nullptr;
    if (object->getUserIndex() == PhysicsWorld::kColliderObject) {
      belongsTo = &static_cast<const Collider*>(object->getUserPointer())->object();
    } else if (object->getUserIndex() == PhysicsWorld::kBodyObject) {
      belongsTo = &static_cast<const Rigidbody*>(object->getUserPointer())->object();
    }
    return belongsTo != &owner_;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Returning the current best fraction leaves the search as it was. Walking along X over a
    // floor with normal (0, 1, 0) gives a dot product of 0, so the floor under the capsule does
    // not stop it.
    if (normal.dot(direction_) > -1e-4f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, true);
  }

 private:
  const Object& owner_;
  btVector3 direction_;
};

}  // namespace

void CharacterController::SetHeight(float height) {
  height_ = height;
  Rebuild();
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

// The centre offset is scaled but not rotated, and the object's rotation is dropped, so the
// capsule stays upright however the object turns.
void CharacterController::ShapePose(Vec3& position, Quat& rotation) const {
  position = transform().position() + center() * transform().lossyScale();
  rotation = Quat::Identity();
}

void CharacterController::ScaledSize(const Vec3& scale, float& radius, float& height) const {
  radius = std::fabs(radius_) * std::max(scale.x, scale.z);
  height = std::max(std::fabs(height_) * scale.y, 2 * radius);
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vec3& scale) {
  float radius = 0;
  float height = 0;
  ScaledSize(scale, radius, height);
  return std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
}

Vec3 CharacterController::ClosestPointInShape(const Vec3& point, const Vec3& scale) const {
  float radius = 0;
  float height = 0;
  ScaledSize(scale, radius, height);
  return CapsuleCollider::ClosestPointOnCapsule(point, radius, height, 1);
}

uint32_t CharacterController::Move(const Vec3& displacement) {
  // Read before the flags are cleared, as isGrounded looks at those of the previous Move.
  const bool wasGrounded = isGrounded();
  flags_ = kCollidedNone;
  if (!ownObject()) {
    transform().SetPosition(transform().position() + displacement);
    return flags_;
  }
  physics()->SyncTransforms();
  Vec3 start;
  Quat upright;
  ShapePose(start, upright);
  const bool moving = displacement.x != 0 || displacement.z != 0;
  bool tooHigh = false;
  // The step lift needs a capsule that stood on something and moves sideways; without the grounded
  // test it could climb ledges in mid-air.
  Vec3 position = Travel(start, displacement, wasGrounded && moving ? stepOffset_ : 0, tooHigh);
  // The second try begins at start again with cleared flags, so nothing of the rejected one
  // remains.
  if (tooHigh) {
    flags_ = kCollidedNone;
    position = Travel(start, displacement, 0, tooHigh);
  }
  transform().SetPosition(transform().position() + (position - start));
  UpdatePose();
  const double delta = world().clock().deltaTime();
  velocity_ = delta > 0 ? (position - start) / static_cast<float>(delta) : Vec3::Zero();
  return flags_;
}

// The normal of a slope has the cosine of its angle as y, so a limit of 45 degrees gives about
// 0.707, and larger values mean flatter ground.
float CharacterController::walkableNormalY() const {
  return std::cos(slopeLimit_ * math::kDeg2Rad);
}

Vec3 CharacterController::Travel(const Vec3& start, const Vec3& displacement, float step,
                                 bool& tooHigh) {
  const float jump = std::max(displacement.y, 0.0f);
  float risen = 0;
  Vec3 position = Rise(start, jump + step, risen);
  position = Slide(position, Vec3(displacement.x, 0, displacement.z));
  SweepHit landing;
  bool landed = false;
  position = Descend(position, std::max(risen - jump, 0.0f) + std::max(-displacement.y, 0.0f),
                     landing, landed);
  // A rounded foot coming down on an edge is fine as long as the edge is no higher than a step.
  float radius = 0;
  float height = 0;
  ScaledSize(shapeScale(), radius, height);
  const float foot = start.y - height / 2;
  tooHigh = step > 0 && landed && landing.normal.y < walkableNormalY() &&
            landing.point.y - foot > step + skinWidth_;
  return position;
}

bool CharacterController::Sweep(const Vec3& from, const Vec3& direction, float distance,
                                SweepHit& hit) const {
  // A sweep of no length would give SweepCollector no direction to normalize.
  if (distance <= 0) return false;
  const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
  const btTransform end(btQuaternion::getIdentity(), ToBullet(from + direction * distance));
  SweepCollector collector(start.getOrigin(), end.getOrigin(), object());
  physics()->dynamics().convexSweepTest(static_cast<const btConvexShape*>(shape()), start, end,
                                        collector, 0);
  if (!collector.hasHit()) return false;
  hit.distance = collector.m_closestHitFraction * distance;
  hit.normal = FromBullet(collector.m_hitNormalWorld).Normalized();
  hit.point = FromBullet(collector.m_hitPointWorld);
  return true;
}

Vec3 CharacterController::Rise(Vec3 position, float distance, float& risen) {
  risen = distance;
  SweepHit hit;
  if (Sweep(position, Vec3::Up(), distance + skinWidth_, hit)) {
    // With a skin of 0.02, a wish to rise 0.3 and a ceiling 0.2 away give 0.18. The lower bound of
    // 0 keeps a capsule already inside the skin from being pushed back down.
    risen = std::clamp(hit.distance - skinWidth_, 0.0f, distance);
    if (risen < distance) flags_ |= kCollidedAbove;
  }
  position.y += risen;
  return position;
}

// Moves along `move`; whatever blocks it takes away the part of the move into it, so the rest
// slides along. Walkable slopes are climbed; steeper ones act as upright walls.
Vec3 CharacterController::Slide(Vec3 position, const Vec3& move) {
  const float walkable = walkableNormalY();
  Vec3 remaining = move;
  for (int i = 0; i < kMaxSlides; ++i) {
    const float distance = remaining.Magnitude();
    if (distance < 1e-6f) break;
    const Vec3 direction = remaining / distance;
    SweepHit hit;
    if (!Sweep(position, direction, distance + skinWidth_, hit)) {
      position += remaining;
      break;
    }
    const float travel = std::clamp(hit.distance - skinWidth_, 0.0f, distance);
    position += direction * travel;
    Vec3 plane = hit.normal;
    if (hit.normal.y >= walkable) {
      flags_ |= kCollidedBelow;
    } else {
      flags_ |= hit.normal.y < -walkable ? kCollidedAbove : kCollidedSides;
      // Flattening a steep normal keeps the slide from climbing. A level ceiling has no horizontal
      // part, so its own normal stays.
      const Vec3 upright = Vec3(hit.normal.x, 0, hit.normal.z).Normalized();
      if (upright != Vec3::Zero()) plane = upright;
    }
    remaining = direction * (distance - travel);
    // At a limit of 45 degrees, a move of (1, 0, 0) against the walkable normal (-0.6, 0.8, 0)
    // becomes (0.64, 0.48, 0) and climbs; against the steep (-0.8, 0.6, 0), flattened to (-1, 0,
    // 0), nothing remains.
    remaining -= plane * Vec3::Dot(remaining, plane);
    if (Vec3::Dot(remaining, move) <= 0) break;
  }
  return position;
}

// Goes down by `distance`, or less when it lands; ground within the skin counts as landing.
Vec3 CharacterController::Descend(Vec3 position, float distance, SweepHit& landing, bool& landed) {
  landed = Sweep(position, Vec3::Down(), distance + skinWidth_, landing);
  if (landed) {
    position.y -= std::clamp(landing.distance - skinWidth_, 0.0f, distance);
    if (landing.normal.y > 0) flags_ |= kCollidedBelow;
  } else {
    position.y -= distance;
  }
  return position;
}

}  // namespace engine
