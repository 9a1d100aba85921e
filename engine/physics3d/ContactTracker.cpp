#include "engine/physics3d/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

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

const char* CallbackName(bool trigger, int phase) {
  static const char* const names[2][3] = {
      {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
  return names[trigger ? 1 : 0][phase];
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
  current_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* a = PhysicsWorld::ColliderOf(manifold->getBody0(), point.m_index0);
      Collider* b = PhysicsWorld::ColliderOf(manifold->getBody1(), point.m_index1);
      if (!a || !b || &a->object() == &b->object()) continue;
      const Rigidbody* body = a->attachedRigidbody();
      if (body && body == b->attachedRigidbody()) continue;
      const bool trigger = a->isTrigger() || b->isTrigger();
      if (point.getDistance() > (trigger ? 0.0f : kSolidContactSlop)) continue;
      const Contact contact{
          FromBullet((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f),
          FromBullet(point.m_normalWorldOnB), point.getDistance(), point.getAppliedImpulse()};
      AddContact(*a, *b, contact, a->id_ > b->id_);
    }
  }
}

void ContactTracker::AddContact(Collider& a, Collider& b, const Contact& contact, bool swapped) {
  Collider& first = swapped ? b : a;
  Collider& second = swapped ? a : b;
  Pair& pair = current_[Key(first.id_, second.id_)];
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
  for (const auto& [key, pair] : previous_) {
    if (!current_.contains(key)) Send(pair, Phase::Exit);
  }
  for (const auto& [key, pair] : current_) {
    Send(pair, previous_.contains(key) ? Phase::Stay : Phase::Enter);
  }
  previous_ = std::move(current_);
  current_.clear();
}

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
  const Ref<Collider> otherRef(other);
  ForEachListener(self, CallbackName(true, static_cast<int>(phase)),
                  [&](CollisionListener& listener) {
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
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.thisCollider = &self;
  const auto velocityOf = [](const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->velocityBeforeStep_ : Vec3::Zero();
  };
  collision.relativeVelocity = velocityOf(other) - velocityOf(self);
  if (phase != Phase::Exit) {
    const float sign = sideA ? 1.0f : -1.0f;
    for (const Contact& contact : pair.contacts) {
      collision.contacts.push_back(
          ContactPoint{contact.point, contact.normalOnB * sign, contact.separation, &self, &other});
      collision.impulse += contact.normalOnB * (sign * contact.impulse);
    }
  }
  const Ref<Collider> otherRef(other);
  ForEachListener(self, CallbackName(false, static_cast<int>(phase)),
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

template <class F>
void ContactTracker::ForEachListener(Collider& self, const char* what, F&& call) {
  const Ref<Collider> selfRef(self);
  std::vector<Object*> objects{&self.object()};
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->object() != &self.object())
    objects.push_back(&body->object());
  std::vector<Ref<Component>> listeners;
  for (Object* object : objects) {
    for (const auto& component : object->components()) {
      if (component->alive() && dynamic_cast<CollisionListener*>(component.get()))
        listeners.emplace_back(component.get());
    }
  }
  for (const Ref<Component>& ref : listeners) {
    Component* component = ref.get();
    if (!selfRef) return;
    if (!component || !component->isActiveAndEnabled()) continue;
    world_.Guard(component, what, [&] { call(*dynamic_cast<CollisionListener*>(component)); });
  }
}

}  // namespace engine
