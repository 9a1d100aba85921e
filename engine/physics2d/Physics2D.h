#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics2d/ContactDispatcher2D.h"
#include "engine/physics2d/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class Transform;
class World;

// The 2D physics system: one simulation for the world, stepped in every fixed step. Before a
// step, transforms that moved are pushed into the simulation; after it, moving bodies' poses
// are written back and the contact callbacks go out. One simulation unit is one world unit.
//
// The simulation only makes contacts where one body is dynamic, so trigger overlaps between two
// non-dynamic colliders (a kinematic or transform-moved trigger against a static collider, or
// the other way round) are found here: after each step every trigger on a non-dynamic body is
// tested, shape against shape, against the non-dynamic colliders its bounds touch.
class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  // Rays are cut at this length.
  static constexpr float kMaximumRayLength = 100000;

  // Returns the world's 2D physics, made and hooked into the frame on first use.
  static Physics2D& Install(World& world);
  explicit Physics2D(World& world);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // One step of `seconds`; the fixed-step hook calls it with the clock's fixed delta.
  void Step(float seconds);
  // Pushes moved transforms into the simulation; steps and queries do it themselves.
  void SyncTransforms();

  // Queries see colliders whose object's layer is in `layerMask`, triggers included. Results
  // are valid for the current frame.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction,
                                      float distance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = kAllLayers);
  // Nearest first.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kAllLayers);
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                            uint32_t layerMask = kAllLayers);

  size_t bodyCount() const { return bodies_.size(); }
  size_t colliderCount() const { return colliders_.size(); }
  size_t jointCount() const { return joints_.size(); }

 private:
  friend class Collider2D;
  friend class Joint2D;
  friend class Rigidbody2D;
  class ImpactRecorder;

  World& world() const { return world_; }
  b2World& simulation() const { return *simulation_; }
  b2Body& ground() const { return *ground_; }

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);
  // The nearest enabled body on the transform's object or an ancestor.
  Rigidbody2D* FindBodyFor(const Transform& transform) const;
  b2Body* CreateStaticBody(const Transform& transform, Collider2D& owner);
  // Wakes the dynamic bodies touching or overlapping `body`, so a sleeping body notices a
  // static or kinematic neighbour that teleported.
  void WakeNeighbours(b2Body& body);

  std::vector<ContactDispatcher2D::Pair> TouchingPairs();
  void AddSimulatedPairs(std::vector<ContactDispatcher2D::Pair>& pairs);
  void AddStaticTriggerPairs(std::vector<ContactDispatcher2D::Pair>& pairs);
  template <class Test>
  std::vector<Collider2D*> Overlapping(Vec2 lower, Vec2 upper, uint32_t layerMask, bool firstOnly,
                                       const Test& test);

  World& world_;
  std::unique_ptr<b2World> simulation_;
  std::unique_ptr<ImpactRecorder> impacts_;
  b2Body* ground_ = nullptr;
  ContactDispatcher2D dispatcher_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  uint64_t nextContactId_ = 1;
};

}  // namespace engine
