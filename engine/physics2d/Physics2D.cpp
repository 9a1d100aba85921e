/*
 * Runs the Box2D world for the engine: it registers bodies, colliders and joints, steps the
 * simulation, reports contacts and answers spatial queries. A step sends pending exits, pushes
 * transforms in, remakes dirty joints, simulates, pulls poses back and finally dispatches the
 * touching pairs. Queries push transforms in first, so they see moves made since the last step.
 * Colliders are found again through fixture user data, and contact ids identify pairs from one
 * step to the next.
 */
#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

// Callers use the result without a null check, so a fixture in this world must carry its collider
// in its user data.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vec2 ToVec2(const b2Vec2& v) {
  return {v.x, v.y};
}

// Layers outside 0 to 31 match no mask, and the range check also keeps the shift defined. Layer 3
// with mask 8 matches, since 8 >> 3 is 1.
bool InMask(const Collider2D& collider, uint32_t layerMask) {
  const int layer = collider.layer();
  return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u) != 0;
}

// Lets a lambda serve as a Box2D query callback; returning false from it ends the query early.
template <class F>
class QueryAdapter : public b2QueryCallback {
 public:
  explicit QueryAdapter(F report) : report_(std::move(report)) {}
  bool ReportFixture(b2Fixture* fixture) override { return report_(fixture); }

 private:
  F report_;
};

template <class F>
void QueryBox(const b2World& world, const b2AABB& box, F report) {
  QueryAdapter<F> adapter(std::move(report));
  world.QueryAABB(&adapter, box);
}

template <class F>
class RayAdapter : public b2RayCastCallback {
 public:
  explicit RayAdapter(F report) : report_(std::move(report)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    return report_(fixture, point, normal, fraction);
  }

 private:
  F report_;
};

// The lower id always becomes a, so two colliders give the same key whichever order they come in:
// ids 7 and 4 make the key (4, 7).
ContactDispatcher2D::Pair MakePair(Collider2D& first, Collider2D& second) {
  ContactDispatcher2D::Pair pair;
  Collider2D* a = &first;
  Collider2D* b = &second;
  if (b->contactId() < a->contactId()) std::swap(a, b);
  pair.a = a;
  pair.b = b;
  pair.idA = a->contactId();
  pair.idB = b->contactId();
  pair.trigger = a->isTrigger() || b->isTrigger();
  return pair;
}

}  // namespace

// Keeps the velocities of bodies as their contact begins, before the step's solver changes
// them: what a collision enter reports.
class Physics2D::ImpactRecorder : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    Vec2 velocityA = ToVec2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    Vec2 velocityB = ToVec2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    // The velocities are swapped with the colliders so that they stay matched to the ordered key.
    if (b->contactId() < a->contactId()) {
      std::swap(a, b);
      std::swap(velocityA, velocityB);
    }
    // When several fixtures of the same two colliders begin contact, emplace keeps the first
    // velocities recorded.
    impacts.emplace(ContactDispatcher2D::Key{a->contactId(), b->contactId()},
                    std::pair{velocityA, velocityB});
  }

  std::map<ContactDispatcher2D::Key, std::pair<Vec2, Vec2>> impacts;
};

Physics2D& Physics2D::Install(World& world) {
  // A second call returns the existing service, so the hooks below aren't added twice.
  if (Physics2D* existing = world.FindService<Physics2D>()) return *existing;
  auto physics = std::make_shared<Physics2D>(world);
  Physics2D& result = *physics;
  world.SetService(physics);
  world.AddPhaseHook(FramePhase::FixedStep, [&result, &world] {
    result.Step(static_cast<float>(world.clock().fixedDeltaTime()));
  });
  // Exits of colliders removed after the frame's last step go out before their memory does.
  world.AddPhaseHook(FramePhase::EndOfFrame, [&result] { result.dispatcher_.FlushExits(); });
  return result;
}

Physics2D::Physics2D(World& world)
    : world_(world),
      simulation_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      impacts_(std::make_unique<ImpactRecorder>()),
      dispatcher_(world) {
  // Box2D keeps a plain pointer to the listener and doesn't own it; impacts_ must stay alive while
  // the simulation can step.
  simulation_->SetContactListener(impacts_.get());
  // A default body definition is static, which makes this a fixed partner for joints that have no
  // connected body.
  b2BodyDef ground;
  ground_ = simulation_->CreateBody(&ground);
}

// Defined here, where ImpactRecorder and b2World are complete types, as their unique_ptr members
// need for deletion.
Physics2D::~Physics2D() = default;

Vec2 Physics2D::gravity() const {
  return ToVec2(simulation_->GetGravity());
}

void Physics2D::SetGravity(Vec2 gravity) {
  simulation_->SetGravity(b2Vec2(gravity.x, gravity.y));
  // Sleeping bodies would otherwise hang in the air until something touched them.
  for (b2Body* body = simulation_->GetBodyList(); body; body = body->GetNext())
    body->SetAwake(true);
}

void Physics2D::Step(float seconds) {
  dispatcher_.FlushExits();
  // Poses go in before the joints are made, because anchors and reference angles are measured from
  // the bodies at that moment.
  SyncTransforms();
  // Works on a copy because TryConnect may destroy a joint component, and disabling a joint
  // removes it from joints_.
  for (Joint2D* joint : std::vector<Joint2D*>(joints_)) {
    if (joint->dirty_) {
      joint->Disconnect();
      joint->TryConnect();
    }
  }
  simulation_->Step(seconds, kVelocityIterations, kPositionIterations);
  // Poses are pulled before dispatch so that contact callbacks see where the step left the
  // objects.
  for (Rigidbody2D* body : bodies_) body->PullPose();
  dispatcher_.Dispatch(TouchingPairs());
}

void Physics2D::SyncTransforms() {
  for (Rigidbody2D* body : bodies_) body->PushPose();
  for (Collider2D* collider : colliders_) collider->Sync();
}

// --- Registration ----------------------------------------------------------------------------

void Physics2D::AddBody(Rigidbody2D& body) {
  // FindBodyFor skips bodies without a simulation body, so body_ must be set before this call for
  // colliders to move over.
  bodies_.push_back(&body);
  // Colliders below it that were static or on a body further up now move with it.
  for (Collider2D* collider : colliders_) {
    if (FindBodyFor(collider->transform()) == collider->attachedBody_) continue;
    collider->Detach();
    collider->Attach();
  }
}

void Physics2D::RemoveBody(Rigidbody2D& body) {
  // Joints go first: destroying a Box2D body also destroys the joints attached to it, which would
  // leave joint_ dangling.
  for (Joint2D* joint : std::vector<Joint2D*>(joints_)) {
    if (!joint->Uses(body)) continue;
    joint->Disconnect();
    // A body that is merely disabled leaves its joint waiting to be remade; a destroyed one takes
    // the joint component with it.
    if (body.alive()) {
      joint->Refresh();
    } else {
      world_.Destroy(*joint);
    }
  }
  body.DestroyFreezeJoint();
  // Colliders are detached while their body still exists and attached again after body_ is
  // cleared, so that the search for a new body can't return this one.
  std::vector<Collider2D*> orphans;
  for (Collider2D* collider : colliders_) {
    if (collider->attachedBody_ != &body) continue;
    collider->Detach();
    orphans.push_back(collider);
  }
  simulation_->DestroyBody(body.body_);
  body.body_ = nullptr;
  std::erase(bodies_, &body);
  for (Collider2D* collider : orphans) {
    if (collider->alive() && collider->object().activeInHierarchy()) collider->Attach();
  }
}

void Physics2D::AddCollider(Collider2D& collider) {
  // Each registration takes a fresh id, which makes a re-enabled collider start new contacts
  // instead of continuing old ones.
  collider.contactId_ = nextContactId_++;
  colliders_.push_back(&collider);
  collider.Attach();
}

void Physics2D::RemoveCollider(Collider2D& collider) {
  // Forget finds pairs by contact id, so it has to run before the id is reset to 0.
  dispatcher_.Forget(collider);
  collider.Detach();
  collider.contactId_ = 0;
  std::erase(colliders_, &collider);
}

void Physics2D::AddJoint(Joint2D& joint) {
  joints_.push_back(&joint);
}

void Physics2D::RemoveJoint(Joint2D& joint) {
  std::erase(joints_, &joint);
}

Rigidbody2D* Physics2D::FindBodyFor(const Transform& transform) const {
  // The search starts at the transform itself and climbs, so the nearest ancestor with a simulated
  // body wins.
  for (const Transform* at = &transform; at; at = at->parent()) {
    for (Rigidbody2D* body : at->object().GetComponents<Rigidbody2D>()) {
      if (body->body_) return body;
    }
  }
  return nullptr;
}

b2Body* Physics2D::CreateStaticBody(const Transform& transform, Collider2D& owner) {
  const Pose2D pose = Pose2D::Of(transform);
  b2BodyDef definition;
  definition.position.Set(pose.position.x, pose.position.y);
  definition.angle = pose.angle;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
  return simulation_->CreateBody(&definition);
}

void Physics2D::WakeNeighbours(b2Body& body) {
  // The contact list covers bodies already paired with this one; the box query below also reaches
  // dynamic bodies nearby that have no contact with it yet.
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    edge->other->SetAwake(true);
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    QueryBox(*simulation_, fixture->GetAABB(0), [](b2Fixture* found) {
      if (found->GetBody()->GetType() == b2_dynamicBody) found->GetBody()->SetAwake(true);
      return true;
    });
  }
}

// --- Contacts --------------------------------------------------------------------------------

std::vector<ContactDispatcher2D::Pair> Physics2D::TouchingPairs() {
  std::vector<ContactDispatcher2D::Pair> pairs;
  AddSimulatedPairs(pairs);
  AddStaticTriggerPairs(pairs);
  // Impacts are cleared once the pairs have used them, so a stay on a later step reports current
  // velocities.
  impacts_->impacts.clear();
  return pairs;
}

void Physics2D::AddSimulatedPairs(std::vector<ContactDispatcher2D::Pair>& pairs) {
  // Maps a key to its place in pairs, so that several contacts between the same colliders become
  // one pair. If the first contact put it at index 2, the next adds its points to pairs[2].
  std::map<ContactDispatcher2D::Key, size_t> index;
  for (b2Contact* contact = simulation_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D keeps a contact as soon as the bounding boxes overlap, before the shapes themselves
    // touch.
    if (!contact->IsTouching()) continue;
    Collider2D* first = ColliderOf(contact->GetFixtureA());
    Collider2D* second = ColliderOf(contact->GetFixtureB());
    if (first == second) continue;
    ContactDispatcher2D::Pair made = MakePair(*first, *second);
    const ContactDispatcher2D::Key key = ContactDispatcher2D::KeyOf(made);
    auto [at, added] = index.emplace(key, pairs.size());
    if (added) {
      Rigidbody2D* bodyA = made.a->attachedRigidbody();
      Rigidbody2D* bodyB = made.b->attachedRigidbody();
      // These are the velocities after the step. A contact that began in this step replaces them
      // below with those recorded as it began, before the collision changed them.
      made.velocityA = bodyA ? bodyA->velocity() : Vec2::Zero();
      made.velocityB = bodyB ? bodyB->velocity() : Vec2::Zero();
      if (auto impact = impacts_->impacts.find(key); impact != impacts_->impacts.end())
        std::tie(made.velocityA, made.velocityB) = impact->second;
      pairs.push_back(std::move(made));
    }
    ContactDispatcher2D::Pair& pair = pairs[at->second];
    // Trigger pairs are reported without points, so the manifold is not needed.
    if (pair.trigger) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The manifold's normal points from fixture A to fixture B; the pair's from b to a.
    const Vec2 normal = ToVec2(manifold.normal) * (pair.a.get() == first ? -1.0f : 1.0f);
    // Entries of the world manifold past pointCount are not filled in.
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
      pair.points.push_back(
          ContactPoint2D{ToVec2(manifold.points[i]), normal, manifold.separations[i]});
    }
  }
}

void Physics2D::AddStaticTriggerPairs(std::vector<ContactDispatcher2D::Pair>& pairs) {
  // Two triggers find each other from both sides, and a collider may have several fixtures; the
  // set keeps each pair single, as Dispatch requires.
  std::set<ContactDispatcher2D::Key> found;
  for (Collider2D* trigger : colliders_) {
    if (!trigger->isTrigger_) continue;
    for (b2Fixture* fixture : trigger->fixtures_) {
      const b2Body* body = fixture->GetBody();
      // Box2D makes contacts only where at least one body is dynamic. Those pairs come from
      // AddSimulatedPairs, so just the static and kinematic ones are tested by hand here.
      if (body->GetType() == b2_dynamicBody) continue;
      QueryBox(*simulation_, fixture->GetAABB(0), [&](b2Fixture* candidate) {
        const b2Body* other = candidate->GetBody();
        Collider2D* collider = ColliderOf(candidate);
        if (other == body || other->GetType() == b2_dynamicBody || collider == trigger) return true;
        ContactDispatcher2D::Pair pair = MakePair(*trigger, *collider);
        if (found.contains(ContactDispatcher2D::KeyOf(pair))) return true;
        // The query compares bounding boxes, so the actual shapes are tested before a pair counts.
        if (!b2TestOverlap(fixture->GetShape(), 0, candidate->GetShape(), 0, body->GetTransform(),
                           other->GetTransform()))
          return true;
        // Recorded only after a real overlap, so a miss by one fixture doesn't stop another
        // fixture of the same collider from matching.
        found.insert(ContactDispatcher2D::KeyOf(pair));
        pairs.push_back(std::move(pair));
        return true;
      });
    }
  }
}

// --- Queries ---------------------------------------------------------------------------------

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               uint32_t layerMask) {
  // Box2D reports hits in no useful order, so the full sorted list is made and its first entry
  // taken.
  std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  // The cap turns an infinite distance into a finite end point. The negated test below rejects NaN
  // as well as zero and negative lengths.
  const float length = std::min(distance, kMaximumRayLength);
  if (direction.SqrMagnitude() == 0 || !(length > 0)) return hits;
  SyncTransforms();
  const Vec2 end = origin + direction.Normalized() * length;
  RayAdapter adapter(
      [&](b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        Collider2D* collider = ColliderOf(fixture);
        if (InMask(*collider, layerMask))
          hits.push_back({collider, ToVec2(point), ToVec2(normal), fraction * length, fraction});
        // Returning 1 keeps the ray at full length so that farther hits are reported too. A
        // fraction of 0.25 on a ray of length 8 is a hit 2 units along.
        return 1.0f;
      });
  simulation_->RayCast(&adapter, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.fraction < b.fraction;
  });
  // A collider made of several shapes counts once, at its nearest hit.
  std::set<Collider2D*> seen;
  // This relies on the sort above: the first entry seen for a collider is its nearest.
  std::erase_if(hits, [&](const RaycastHit2D& hit) { return !seen.insert(hit.collider).second; });
  return hits;
}

template <class Test>
std::vector<Collider2D*> Physics2D::Overlapping(Vec2 lower, Vec2 upper, uint32_t layerMask,
                                                bool firstOnly, const Test& test) {
  SyncTransforms();
  std::vector<Collider2D*> result;
  b2AABB box;
  box.lowerBound.Set(lower.x, lower.y);
  box.upperBound.Set(upper.x, upper.y);
  QueryBox(*simulation_, box, [&](b2Fixture* fixture) {
    Collider2D* collider = ColliderOf(fixture);
    // The mask and duplicate checks come before the shape test, which is the costlier one.
    // Returning true moves on to the next fixture.
    if (!InMask(*collider, layerMask) ||
        std::find(result.begin(), result.end(), collider) != result.end() || !test(*fixture))
      return true;
    result.push_back(collider);
    // False stops the query, so firstOnly gives whichever match the query reaches first, not the
    // nearest.
    return !firstOnly;
  });
  return result;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  std::vector<Collider2D*> found =
      Overlapping(point, point, layerMask, true, [&](const b2Fixture& fixture) {
        return fixture.TestPoint({point.x, point.y});
      });
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  return Overlapping(point, point, layerMask, false, [&](const b2Fixture& fixture) {
    return fixture.TestPoint({point.x, point.y});
  });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t layerMask) {
  // A negative radius would turn the search box inside out, so it matches nothing.
  if (radius < 0) return {};
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = radius;
  // The circle's centre is already in world coordinates, so it needs no transform of its own.
  b2Transform identity;
  identity.SetIdentity();
  const Vec2 reach(radius, radius);
  // The box limits the candidates: centre (2, 3) with radius 1 searches from (1, 2) to (3, 4), and
  // the overlap test discards those that touch just its corners.
  return Overlapping(center - reach, center + reach, layerMask, false,
                     [&](const b2Fixture& fixture) {
                       return b2TestOverlap(&circle, 0, fixture.GetShape(), 0, identity,
                                            fixture.GetBody()->GetTransform());
                     });
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  // All matches are gathered before one is picked, and they are not sorted by distance.
  std::vector<Collider2D*> found = OverlapCircleAll(center, radius, layerMask);
  return found.empty() ? nullptr : found.front();
}

}  // namespace engine
