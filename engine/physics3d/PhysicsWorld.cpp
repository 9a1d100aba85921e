/*
 * Runs a Bullet dynamics world as a service of the game world and answers ray and sphere queries
 * against it. Bullet objects carry a user index and user pointer, and ColliderOf and
 * RayHitCollider use these to turn a raw Bullet result back into an engine collider. Colliders,
 * bodies and recently moved static objects sit in plain pointer lists, so they must be removed
 * here before they are destroyed. A step syncs transforms in, simulates, writes poses back and
 * then sends contact callbacks; queries sync first too, so they see transforms changed since the
 * last step.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/CollisionDispatcher.h"
#include "engine/physics3d/ContactTracker.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {
namespace {

// How far past an object's box resting bodies count as touching it.
constexpr float kWakeMargin = 0.05f;

// The final check for one collider, after ProxyPasses has let its Bullet object through. A body
// can carry colliders on different layers, so the layer has to be tested per collider. Masking
// with 31 keeps the shift in range: layer 33 would test bit 1.
bool PassesFilter(const Collider& collider, uint32_t layerMask, TriggerHits triggers) {
  const uint32_t layerBit = 1u << (static_cast<uint32_t>(collider.object().layer()) & 31u);
  return (layerBit & layerMask) && (triggers == TriggerHits::Collide || !collider.isTrigger());
}

// A cheap rejection before any shape is tested. AddCollider stores the layer bit as the filter
// group, while AddBody stores -1, so a body passes for any mask but zero and its colliders are
// sorted out later by PassesFilter.
bool ProxyPasses(const btBroadphaseProxy* proxy, uint32_t layerMask, TriggerHits triggers) {
  if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask)) return false;
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return triggers == TriggerHits::Collide || object->hasContactResponse();
}

// A null collider gives false, since dynamic_cast of a null pointer is null.
bool IsTriangleMesh(const Collider* collider) {
  const auto* mesh = dynamic_cast<const MeshCollider*>(collider);
  return mesh && !mesh->convex();
}

// Marks a ray hit that came without shape details.
constexpr int kNoPart = -2;

// A hit as Bullet gives it: fraction runs from 0 at the origin to 1 at the ray's end, the normal
// is in world space, and triangle is -1 off triangle meshes.
struct RawRayHit {
  Collider* collider;
  float fraction;
  btVector3 normal;
  int triangle;
};

// Gathers ray hits in one of two ways. For the nearest hit it shortens the ray at each accepted
// hit, so Bullet reports just closer ones after it. For all hits it leaves the ray at full length
// and keeps the best hit per collider id.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const Vec3& origin, uint32_t layerMask, TriggerHits triggers, bool nearestOnly)
      : origin_(origin), layerMask_(layerMask), triggers_(triggers), nearestOnly_(nearestOnly) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ProxyPasses(proxy, layerMask_, triggers_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    const auto* info = result.m_localShapeInfo;
    int triangle = -1;
    Collider* collider =
        PhysicsWorld::RayHitCollider(result.m_collisionObject, info ? info->m_shapePart : kNoPart,
                                     info ? info->m_triangleIndex : 0, triangle);
    // Returning the unchanged fraction drops this hit without shortening the ray, so a collider
    // behind a filtered one can still be found.
    if (!collider || !PassesFilter(*collider, layerMask_, triggers_)) return m_closestHitFraction;
    // Triangle meshes skip this test because they have no inside; rays may start right at their
    // surface.
    if (triangle < 0 && ContainsOrigin(*collider)) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const RawRayHit hit{collider, result.m_hitFraction, normal, triangle};
    if (nearestOnly_) {
      // Key 0 serves as the single slot, overwritten by each closer hit.
      hits_[0] = hit;
      m_closestHitFraction = result.m_hitFraction;
      m_collisionObject = result.m_collisionObject;
      return m_closestHitFraction;
    }
    // A mesh can report several triangles. With fractions 0.6 and then 0.4 for one collider, the
    // second replaces the first; in the other order the 0.4 stays.
    auto [it, added] = hits_.emplace(collider->id(), hit);
    if (!added && hit.fraction < it->second.fraction) it->second = hit;
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;
  }

  const std::map<uint64_t, RawRayHit>& hits() const { return hits_; }

 private:
  // The tolerance also counts an origin lying practically on the surface as contained.
  bool ContainsOrigin(const Collider& collider) const {
    return Vec3::Distance(collider.ClosestPoint(origin_), origin_) < 1e-5f;
  }

  Vec3 origin_;
  uint32_t layerMask_;
  TriggerHits triggers_;
  bool nearestOnly_;
  std::map<uint64_t, RawRayHit> hits_;
};

// Collects the colliders a probe object touches. Keying by id merges the several contact points
// one collider may give and returns the colliders in id order.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject& probe, uint32_t layerMask, TriggerHits triggers)
      : probe_(probe), layerMask_(layerMask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ProxyPasses(proxy, layerMask_, triggers_);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                           int firstIndex, const btCollisionObjectWrapper* second, int,
                           int secondIndex) override {
    // A positive distance is a gap between the shapes; exactly zero counts as touching.
    if (point.getDistance() > 0) return 0;
    // Bullet may pass the probe on either side, so the other side and its child index are picked
    // here.
    const bool probeFirst = first->getCollisionObject() == &probe_;
    Collider* collider = PhysicsWorld::ColliderOf(
        (probeFirst ? second : first)->getCollisionObject(), probeFirst ? secondIndex : firstIndex);
    if (collider && PassesFilter(*collider, layerMask_, triggers_))
      found_.emplace(collider->id(), collider);
    return 0;
  }

  std::vector<Collider*> found() const {
    std::vector<Collider*> result;
    for (const auto& entry : found_) result.push_back(entry.second);
    return result;
  }

 private:
  const btCollisionObject& probe_;
  uint32_t layerMask_;
  TriggerHits triggers_;
  std::map<uint64_t, Collider*> found_;
};

// Wakes the dynamic objects a box query finds. The static and kinematic test is needed because
// activate(true) forces the state on them as well.
class WakeCollector : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!object->isStaticOrKinematicObject()) object->activate(true);
    return true;
  }
};

}  // namespace

// Calling this again returns the existing service, so the step hook is not added twice. The hook's
// reference stays valid after the move, which hands over ownership but leaves the object in place.
PhysicsWorld& PhysicsWorld::Install(World& world) {
  if (PhysicsWorld* existing = world.FindService<PhysicsWorld>()) return *existing;
  auto physics = std::make_shared<PhysicsWorld>(world);
  PhysicsWorld& result = *physics;
  world.SetService(std::move(physics));
  world.AddPhaseHook(FramePhase::FixedStep, [&world, &result] {
    result.Step(static_cast<float>(world.clock().fixedDeltaTime()));
  });
  return result;
}

// The dynamics world keeps raw pointers to the four members before it. Their declaration order in
// the class creates them first and destroys them after it, so it must not be changed.
PhysicsWorld::PhysicsWorld(World& world)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<CollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())),
      contacts_(std::make_unique<ContactTracker>(world)) {
  dynamics_->setGravity(ToBullet(gravity_));
  // Bullet keeps this for the whole process; every world here wants the same.
  gDeactivationTime = kSleepDelay;
  SetSolverIterations(kDefaultSolverIterations);
  // Static colliders update their boxes themselves when their transforms move them.
  dynamics_->setForceUpdateAllAabbs(false);
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
PhysicsWorld::~PhysicsWorld() = default;

// Bullet passes new gravity on to bodies that are awake, so every registered body is also asked to
// apply its own motion settings, after the world has the new value.
void PhysicsWorld::SetGravity(const Vec3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBullet(gravity));
  for (Rigidbody* body : bodies_) body->ApplyMotionKind();
}

int PhysicsWorld::solverIterations() const {
  return dynamics_->getSolverInfo().m_numIterations;
}

// Zero and negative counts become one pass.
void PhysicsWorld::SetSolverIterations(int iterations) {
  dynamics_->getSolverInfo().m_numIterations = std::max(iterations, 1);
}

// The order matters: bodies sync before simulating, and callbacks run last, when transforms
// already hold the new poses. Zero sub-steps makes Bullet advance once by exactly the given
// seconds instead of keeping its own time accumulator.
void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0) return;
  SyncTransforms();
  for (Rigidbody* body : bodies_) body->SyncBeforeStep(seconds);
  dynamics_->stepSimulation(seconds, 0, seconds);
  WriteBackBodies();
  RestMovedColliders();
  contacts_->Collect(*dispatcher_);
  contacts_->Dispatch();
}

// Looping over copies keeps the iteration valid if a Sync call changes the registered lists.
void PhysicsWorld::SyncTransforms() {
  for (Collider* collider : std::vector<Collider*>(colliders_)) collider->Sync();
  for (Rigidbody* body : std::vector<Rigidbody*>(bodies_)) body->Sync();
}

void PhysicsWorld::WriteBackBodies() {
  for (Rigidbody* body : bodies_) body->WriteBack();
}

// Ends the single step of activity that MarkMoved gave static objects. Bullet skips pairs in which
// both sides are inactive, so resting them lets settled piles stay cheap.
void PhysicsWorld::RestMovedColliders() {
  for (btCollisionObject* object : moved_) object->setActivationState(ISLAND_SLEEPING);
  moved_.clear();
}

void PhysicsWorld::AddCollider(Collider& collider) {
  colliders_.push_back(&collider);
  btCollisionObject& object = *collider.object_;
  dynamics_->addCollisionObject(&object, static_cast<int>(collider.layerBit()), -1);
  if (collider.MovesItself()) {
    // Bullet keeps this state against later setActivationState calls, so such a collider never
    // goes to sleep.
    object.setActivationState(DISABLE_DEACTIVATION);
  } else {
    MarkMoved(object);
  }
}

// Waking comes before removal because the broadphase box, which WakeBodiesNear reads, goes away
// with the object. Triggers hold nothing up and wake nobody. Leaving the object in moved_ would
// give RestMovedColliders a dangling pointer.
void PhysicsWorld::RemoveCollider(Collider& collider) {
  btCollisionObject* object = collider.object_.get();
  if (object->hasContactResponse()) WakeBodiesNear(*object);
  dynamics_->removeCollisionObject(object);
  std::erase(moved_, object);
  std::erase(colliders_, &collider);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  bodies_.push_back(&body);
  dynamics_->addRigidBody(body.body_.get(), -1, -1);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  WakeBodiesNear(*body.body_);
  dynamics_->removeRigidBody(body.body_.get());
  std::erase(bodies_, &body);
}

// A ray hit on a body's shape names the child, except on triangle meshes, which name their
// triangle instead: those go to the body's first triangle mesh.
Collider* PhysicsWorld::RayHitCollider(const btCollisionObject* object, int shapePart, int index,
                                       int& triangle) {
  triangle = -1;
  // Without shape details there is no child to choose, so the first one is taken.
  if (shapePart == kNoPart) return ColliderOf(object, 0);
  if (object->getUserIndex() == kColliderObject) {
    Collider* collider = ColliderOf(object, 0);
    // A convex mesh leaves triangle at -1, so the collector still applies its origin test to it.
    if (IsTriangleMesh(collider)) triangle = index;
    return collider;
  }
  const auto& riders = static_cast<const Rigidbody*>(object->getUserPointer())->colliders_;
  // Part -1 marks a child of a compound shape: index 2 is the body's third collider. With any
  // other part, the index is a triangle number.
  if (shapePart == -1) return ColliderOf(object, index);
  triangle = index;
  const auto mesh = std::find_if(riders.begin(), riders.end(), IsTriangleMesh);
  return mesh == riders.end() ? nullptr : *mesh;
}

// The user index tells which type the user pointer has, so the cast is valid only while the two
// are set together. Untagged objects, such as the probe of OverlapSphere, give null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  switch (object->getUserIndex()) {
    case kColliderObject:
      return static_cast<Collider*>(object->getUserPointer());
    case kBodyObject:
      return static_cast<Rigidbody*>(object->getUserPointer())->ColliderAt(childIndex);
    default:
      return nullptr;
  }
}

void PhysicsWorld::WakeBodiesNear(btCollisionObject& object) {
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  // Where the object was last seen too: what rested there may have lost its support.
  if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    min.setMin(proxy->m_aabbMin);
    max.setMax(proxy->m_aabbMax);
  }
  const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
  WakeCollector wake;
  broadphase_->aabbTest(min - margin, max + margin, wake);
}

// Makes a static object active until the end of the next step and wakes what lies near it.
// Repeated moves before that step keep one entry in the list. Triggers are left alone.
void PhysicsWorld::MarkMoved(btCollisionObject& object) {
  if (!object.hasContactResponse()) return;
  object.setActivationState(ACTIVE_TAG);
  if (std::find(moved_.begin(), moved_.end(), &object) == moved_.end()) moved_.push_back(&object);
  WakeBodiesNear(object);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                TriggerHits triggers) {
  std::vector<RaycastHit> hits = CastRay(origin, direction, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 TriggerHits triggers) {
  return CastRay(origin, direction, maxDistance, layerMask, triggers, false);
}

// Shared by both ray queries. The direction is normalized, so distances are in world units
// whatever its length: a fraction of 0.25 on a ray of length 40 is 10. A zero direction or a
// length that is zero, negative or NaN gives no hits.
std::vector<RaycastHit> PhysicsWorld::CastRay(const Vec3& origin, const Vec3& direction,
                                              float maxDistance, uint32_t layerMask,
                                              TriggerHits triggers, bool nearestOnly) {
  const Vec3 unit = direction.Normalized();
  const float length = std::min(maxDistance, kUnlimitedRayDistance);
  if (unit == Vec3::Zero() || !(length > 0)) return {};
  SyncTransforms();
  RayCollector collector(origin, layerMask, triggers, nearestOnly);
  dynamics_->rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
  std::vector<RaycastHit> hits;
  for (const auto& [id, raw] : collector.hits()) {
    RaycastHit hit;
    hit.collider = raw.collider;
    hit.distance = raw.fraction * length;
    hit.point = origin + unit * hit.distance;
    hit.normal = FromBullet(raw.normal).Normalized();
    // The cast holds because RayHitCollider sets a triangle together with a collider only for
    // triangle meshes.
    if (raw.triangle >= 0)
      static_cast<MeshCollider*>(raw.collider)->RefineHit(origin, unit, raw.triangle, hit);
    hits.push_back(hit);
  }
  // Sorting follows refinement, which may alter a hit. Equal distances keep the map's id order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

// The probe lives on the stack and is never added to the world, so it cannot disturb the
// simulation. A negative radius is treated as zero.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layerMask, TriggerHits triggers) {
  SyncTransforms();
  btSphereShape sphere(std::max(radius, 0.0f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  OverlapCollector collector(probe, layerMask, triggers);
  dynamics_->contactTest(&probe, collector);
  return collector.found();
}

// Builds the full overlap list first, so it costs as much as OverlapSphere.
bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, uint32_t layerMask,
                               TriggerHits triggers) {
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
