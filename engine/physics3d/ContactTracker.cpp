/*
 * Turns Bullet's contact points into enter, stay and exit callbacks on components. Collect runs
 * after a step and groups the manifolds' points into current_, keyed by the two collider ids with
 * the smaller first. Dispatch then compares that table with previous_, sends exits before enters
 * and stays, and makes the current table the previous one. Callbacks may destroy or disable what
 * is still to be notified, so colliders and listeners are held as Refs and checked again just
 * before use.
 */
#include "engine/physics3d/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/ComponentClass.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {
namespace {

// Resting solid contacts hover around zero separation; triggers count only real overlap.
constexpr float kSolidContactSlop = 0.01f;

// `phase` is the numeric value of Phase, so each row must keep the order Enter, Stay, Exit.
const char* CallbackName(bool trigger, int phase) {
  static const char* const names[2][3] = {
      {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
  return names[trigger ? 1 : 0][phase];
}

// Tests only that the component is alive, not that it is enabled; Notify checks that at call time.
bool IsListener(const Component& component) {
  return component.alive() && ComponentClass::Cast<CollisionListener>(&component);
}

bool HasListener(const Object& object) {
  return std::any_of(object.components().begin(), object.components().end(),
                     [](const auto& component) { return IsListener(*component); });
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
  current_.clear();
  // Makes the listener answers cached on the colliders stale. Counting before the first lookup
  // matters: listenersCheckedAt_ starts at 0, so step 0 would pass for already checked.
  ++step_;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* a = PhysicsWorld::ColliderOf(manifold->getBody0(), point.m_index0);
      Collider* b = PhysicsWorld::ColliderOf(manifold->getBody1(), point.m_index1);
      // One listened side is enough to keep the pair, since Send goes through both sides.
      if (!a || !b || &a->object() == &b->object() || (!Listened(*a) && !Listened(*b))) continue;
      const Rigidbody* body = a->attachedRigidbody();
      // Two colliders of one body move together, so their touching is no event.
      if (body && body == b->attachedRigidbody()) continue;
      const bool trigger = a->isTrigger() || b->isTrigger();
      // At a separation of 0.005 a solid pair still counts as touching, while a pair with a
      // trigger does not.
      if (point.getDistance() > (trigger ? 0.0f : kSolidContactSlop)) continue;
      const Contact contact{
          FromBullet((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f),
          FromBullet(point.m_normalWorldOnB), point.getDistance(), point.getAppliedImpulse()};
      AddContact(*a, *b, contact, a->id_ > b->id_);
    }
  }
}

bool ContactTracker::Listened(Collider& collider) const {
  if (collider.listenersCheckedAt_ != step_) {
    const Rigidbody* body = collider.attachedRigidbody();
    // Disabled listeners count here too, so their pairs stay tracked.
    collider.listened_ =
        HasListener(collider.object()) ||
        (body && &body->object() != &collider.object() && HasListener(body->object()));
    collider.listenersCheckedAt_ = step_;
  }
  return collider.listened_;
}

// Gathers the points of a pair under one key, whichever order Bullet reports the bodies in. With
// ids 7 and 3, `swapped` is true, the key is (3, 7) and collider 3 becomes pair.a; the normal is
// flipped so that it still points from pair.b towards pair.a.
void ContactTracker::AddContact(Collider& a, Collider& b, const Contact& contact, bool swapped) {
  Collider& first = swapped ? b : a;
  Collider& second = swapped ? a : b;
  Pair& pair = current_[Key(first.id_, second.id_)];
  // Null only in an entry that operator[] has just created.
  if (!pair.a) {
    pair.a = &first;
    pair.b = &second;
    pair.trigger = first.isTrigger() || second.isTrigger();
  }
  Contact oriented = contact;
  if (swapped) oriented.normalOnB = -contact.normalOnB;
  pair.contacts.push_back(oriented);
}

void ContactTracker::Dispatch() {
  for (const auto* entry : InKeyOrder(previous_)) {
    if (!current_.contains(entry->first)) Send(entry->second, Phase::Exit);
  }
  for (const auto* entry : InKeyOrder(current_)) {
    Send(entry->second, previous_.contains(entry->first) ? Phase::Stay : Phase::Enter);
  }
  // Swapping keeps both tables' buckets for the next step.
  std::swap(previous_, current_);
  // previous_ now holds the pairs just sent. A second Dispatch without a Collect between would
  // find current_ empty and treat them all as exits.
  current_.clear();
}

// Callbacks go out in the order the colliders were made, whatever the table's order.
std::vector<const ContactTracker::Pairs::value_type*> ContactTracker::InKeyOrder(
    const Pairs& pairs) {
  std::vector<const Pairs::value_type*> entries;
  entries.reserve(pairs.size());
  for (const auto& entry : pairs) entries.push_back(&entry);
  // Keys compare by first id, then by second: (2, 9) comes before (3, 4).
  std::sort(entries.begin(), entries.end(),
            [](const auto* x, const auto* y) { return x->first < y->first; });
  return entries;
}

// Tells side a, then side b. The checks run again for the second side because a callback on the
// first may have destroyed or disabled either collider.
void ContactTracker::Send(const Pair& pair, Phase phase) {
  for (const bool sideA : {true, false}) {
    Collider* self = (sideA ? pair.a : pair.b).get();
    Collider* other = (sideA ? pair.b : pair.a).get();
    if (!self || !other) return;
    if (phase != Phase::Exit && (!self->isActiveAndEnabled() || !other->isActiveAndEnabled()))
      return;
    if (pair.trigger) {
      SendTrigger(*self, *other, phase);
    } else {
      SendCollision(pair, sideA, phase);
    }
  }
}

void ContactTracker::SendTrigger(Collider& self, Collider& other, Phase phase) {
  const std::vector<Ref<Component>> listeners = ListenersOf(self);
  if (listeners.empty()) return;
  const Ref<Collider> otherRef(other);
  Notify(self, listeners, CallbackName(true, static_cast<int>(phase)),
         [&](CollisionListener& listener) {
           // An earlier listener in this loop may have destroyed the other collider, leaving the
           // reference dangling.
           if (!otherRef) return;
           switch (phase) {
             case Phase::Enter:
               listener.OnTriggerEnter(other);
               break;
             case Phase::Stay:
               listener.OnTriggerStay(other);
               break;
             case Phase::Exit:
               listener.OnTriggerExit(other);
               break;
           }
         });
}

void ContactTracker::SendCollision(const Pair& pair, bool sideA, Phase phase) {
  Collider& self = *(sideA ? pair.a : pair.b);
  Collider& other = *(sideA ? pair.b : pair.a);
  // Most bodies have nobody listening: skip building the collision for them.
  const std::vector<Ref<Component>> listeners = ListenersOf(self);
  if (listeners.empty()) return;
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.thisCollider = &self;
  const auto velocityOf = [](const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->velocityBeforeStep_ : Vec3::Zero();
  };
  // Static sides count as zero. For a body falling at (0, -4, 0) onto static ground, its own side
  // sees (0, 4, 0).
  collision.relativeVelocity = velocityOf(other) - velocityOf(self);
  if (phase != Phase::Exit) {
    // Stored normals point towards a, the way a is pushed, so b gets them negated. With normal (0,
    // 1, 0) and impulse 5, a receives (0, 5, 0) and b (0, -5, 0).
    const float sign = sideA ? 1.0f : -1.0f;
    for (const Contact& contact : pair.contacts) {
      collision.contacts.push_back(
          ContactPoint{contact.point, contact.normalOnB * sign, contact.separation, &self, &other});
      collision.impulse += contact.normalOnB * (sign * contact.impulse);
    }
  }
  const Ref<Collider> otherRef(other);
  Notify(self, listeners, CallbackName(false, static_cast<int>(phase)),
         [&](CollisionListener& listener) {
           if (!otherRef) return;
           switch (phase) {
             case Phase::Enter:
               listener.OnCollisionEnter(collision);
               break;
             case Phase::Stay:
               listener.OnCollisionStay(collision);
               break;
             case Phase::Exit:
               listener.OnCollisionExit(collision);
               break;
           }
         });
}

// Takes a snapshot, so callbacks may add or remove components without disturbing the loop in
// Notify. The body's object is skipped when it is the collider's own, or its listeners would be
// called twice.
std::vector<Ref<Component>> ContactTracker::ListenersOf(Collider& self) {
  std::vector<Ref<Component>> listeners;
  const auto collect = [&listeners](Object& object) {
    for (const auto& component : object.components()) {
      if (IsListener(*component)) listeners.emplace_back(component.get());
    }
  };
  collect(self.object());
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->object() != &self.object())
    collect(body->object());
  return listeners;
}

template <class F>
void ContactTracker::Notify(Collider& self, const std::vector<Ref<Component>>& listeners,
                            const char* what, F&& call) {
  const Ref<Collider> selfRef(self);
  for (const Ref<Component>& ref : listeners) {
    Component* component = ref.get();
    // Checked before every call, as the previous listener may have destroyed the collider. That
    // ends the round, while a missing or disabled listener is merely passed over.
    if (!selfRef) return;
    if (!component || !component->isActiveAndEnabled()) continue;
    world_.Guard(component, what, [&] { call(*dynamic_cast<CollisionListener*>(component)); });
  }
}

}  // namespace engine
