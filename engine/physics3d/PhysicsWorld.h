#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics3d/PhysicsQuery.h"

class btBroadphaseInterface;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class CollisionDispatcher;
class ContactTracker;
class Rigidbody;
class World;

// The 3D physics of a world: bodies and colliders on Bullet, a step per fixed step of game time,
// contact and trigger callbacks after each step, and queries.
class PhysicsWorld {
 public:
  // What a Bullet object's user pointer holds.
  static constexpr int kColliderObject = 1;
  static constexpr int kBodyObject = 2;
  // Seconds a body stays slow before it sleeps; Bullet's own two seconds kept whole piles
  // awake long after they had settled.
  static constexpr float kSleepDelay = 0.5f;
  // Enough for the small scenes of a game; Bullet's own ten cost half a step's time again.
  static constexpr int kDefaultSolverIterations = 6;

  // Makes the service and runs a physics step in every fixed step.
  static PhysicsWorld& Install(World& world);

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& gravity);
  // Passes of the contact and joint solver per step: more settle tall stacks more firmly.
  int solverIterations() const;
  void SetSolverIterations(int iterations);

  // One step: transforms that changed move their colliders and bodies, the simulation advances,
  // moving bodies write their transforms, then contact callbacks go out.
  void Step(float seconds);
  // Moves colliders and bodies to where their transforms are now; queries do this first.
  void SyncTransforms();

  // The nearest hit along the ray within maxDistance, on layers in layerMask. A convex collider
  // that contains the origin is not hit.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = kUnlimitedRayDistance,
                                    uint32_t layerMask = kDefaultRaycastLayers,
                                    TriggerHits triggers = TriggerHits::Collide);
  // The nearest hit on each collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                     float maxDistance = kUnlimitedRayDistance,
                                     uint32_t layerMask = kDefaultRaycastLayers,
                                     TriggerHits triggers = TriggerHits::Collide);
  // Colliders touching or inside the sphere, in the order they were made.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                       uint32_t layerMask = kAllLayers,
                                       TriggerHits triggers = TriggerHits::Collide);
  bool CheckSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                   TriggerHits triggers = TriggerHits::Collide);

  // For colliders and bodies.
  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // The collider a Bullet object stands for; `childIndex` picks a collider of a body.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
  // The collider a ray hit, from the hit's shape part and index; `triangle` is set on meshes.
  static Collider* RayHitCollider(const btCollisionObject* object, int shapePart, int index,
                                  int& triangle);
  // Wakes the bodies whose boxes overlap the object's, after it moved or changed shape.
  void WakeBodiesNear(btCollisionObject& object);
  // A static collider that moved takes part in the next step's contacts.
  void MarkMoved(btCollisionObject& object);

 private:
  std::vector<RaycastHit> CastRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  uint32_t layerMask, TriggerHits triggers, bool nearestOnly);
  void WriteBackBodies();
  void RestMovedColliders();

  Vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<CollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<ContactTracker> contacts_;
  // Registered from OnEnable to OnDisable, which always comes before destruction.
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<btCollisionObject*> moved_;
};

}  // namespace engine
