/*
 * Compares the collider pairs touching in this step with those remembered from the last and calls
 * the contact listeners of both sides with enter, stay or exit. touching_ holds the remembered
 * pairs under their two enable ids, while pairs cut short by a collider leaving wait in
 * pendingExits_. Callbacks can change both containers during a dispatch, so the loops that call
 * out work on copies or moved-out data.
 */
#include "engine/physics2d/ContactDispatcher2D.h"

#include <set>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"

namespace engine {
namespace {

// In the simulation under the same enable, on an active object.
bool Live(const Collider2D* collider, uint64_t id) {
  // A collider switched off and on again gets a new id, so a pair recorded under id 7 no longer
  // matches once the collider runs as 12.
  return collider && collider->alive() && collider->contactId() == id &&
         collider->object().activeInHierarchy();
}

// By event: enter, stay, exit.
constexpr const char* kTriggerCalls[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
constexpr void (ContactListener2D::*kTriggerHandlers[])(Collider2D&) = {
    &ContactListener2D::OnTriggerEnter2D, &ContactListener2D::OnTriggerStay2D,
    &ContactListener2D::OnTriggerExit2D};
constexpr const char* kCollisionCalls[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                           "OnCollisionExit2D"};
constexpr void (ContactListener2D::*kCollisionHandlers[])(const Collision2D&) = {
    &ContactListener2D::OnCollisionEnter2D, &ContactListener2D::OnCollisionStay2D,
    &ContactListener2D::OnCollisionExit2D};

}  // namespace

void ContactDispatcher2D::Dispatch(const std::vector<Pair>& current) {
  FlushExits();
  std::set<Key> touchingNow;
  for (const Pair& pair : current) {
    if (!Live(pair.a.get(), pair.idA) || !Live(pair.b.get(), pair.idB)) continue;
    const Key key = KeyOf(pair);
    touchingNow.insert(key);
    // A key not yet in the map gives an enter, a known one a stay. Assigning also refreshes the
    // stored pair, so a later exit carries the velocities of the last touching step.
    auto [at, entered] = touching_.insert_or_assign(key, pair);
    DeliverBoth(pair, entered ? Event::Enter : Event::Stay);
  }
  std::vector<Key> ended;
  for (const auto& [key, pair] : touching_) {
    if (!touchingNow.contains(key)) ended.push_back(key);
  }
  for (const Key& key : ended) {
    // A callback may already have ended it by taking a collider out.
    auto at = touching_.find(key);
    if (at == touching_.end()) continue;
    // Moved out and erased before the calls, because a callback can lead to Forget, which changes
    // the map.
    const Pair pair = std::move(at->second);
    touching_.erase(at);
    DeliverBoth(pair, Event::Exit);
  }
  FlushExits();
}

void ContactDispatcher2D::Forget(const Collider2D& collider) {
  const uint64_t id = collider.contactId();
  for (auto at = touching_.begin(); at != touching_.end();) {
    if (at->first.first == id || at->first.second == id) {
      // Only queued, not called at once, so a callback may take a collider out in the middle of a
      // dispatch.
      pendingExits_.push_back(std::move(at->second));
      at = touching_.erase(at);
    } else {
      ++at;
    }
  }
}

void ContactDispatcher2D::FlushExits() {
  while (!pendingExits_.empty()) {
    // Exits queued by these callbacks land in the emptied member and go out in the next round of
    // the loop.
    const std::vector<Pair> exits = std::move(pendingExits_);
    pendingExits_.clear();
    for (const Pair& exit : exits) DeliverBoth(exit, Event::Exit);
  }
}

void ContactDispatcher2D::Purge(const Collider2D& collider) {
  std::erase_if(pendingExits_, [&](const Pair& pair) {
    return pair.a.address() == &collider || pair.b.address() == &collider;
  });
}

void ContactDispatcher2D::DeliverBoth(const Pair& pair, Event event) {
  Deliver(pair, true, event);
  Deliver(pair, false, event);
}

void ContactDispatcher2D::Deliver(const Pair& pair, bool toA, Event event) {
  const Ref<Collider2D>& self = toA ? pair.a : pair.b;
  const uint64_t selfId = toA ? pair.idA : pair.idB;
  Collider2D* other = (toA ? pair.b : pair.a).address();
  if (!Live(self.get(), selfId)) return;
  // An exit skips this test, since the other collider's leaving may be what ended the pair.
  if (event != Event::Exit && !Live(other, toA ? pair.idB : pair.idA)) return;

  Collision2D collision;
  if (!pair.trigger) {
    collision.collider = other;
    collision.rigidbody = other->attachedRigidbody();
    collision.ownCollider = self.get();
    // Other minus self: with velocities (2, 0) for a and (-1, 0) for b, a is told (-3, 0) and b
    // (3, 0).
    collision.relativeVelocity =
        toA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    if (event != Event::Exit) {
      collision.contacts = pair.points;
      if (!toA) {
        // Stored normals point towards a, so b's copy is flipped.
        for (ContactPoint2D& point : collision.contacts) point.normal = -point.normal;
      }
    }
  }

  // Collected first, since a callback may add or remove components and upset a walk over the
  // object's own list.
  std::vector<std::pair<Ref<Component>, ContactListener2D*>> listeners;
  for (const auto& component : self->object().components()) {
    if (auto* listener = dynamic_cast<ContactListener2D*>(component.get()))
      listeners.emplace_back(component.get(), listener);
  }
  for (const auto& entry : listeners) {
    const Ref<Component>& component = entry.first;
    ContactListener2D* listener = entry.second;
    // Losing the collider ends this side's calls; a disabled or destroyed component only skips
    // itself.
    if (!Live(self.get(), selfId)) return;
    if (!component || !component->isActiveAndEnabled()) continue;
    const auto index = static_cast<size_t>(event);
    world_.Guard(component.get(), pair.trigger ? kTriggerCalls[index] : kCollisionCalls[index],
                 [&] {
                   if (pair.trigger) {
                     (listener->*kTriggerHandlers[index])(*other);
                   } else {
                     (listener->*kCollisionHandlers[index])(collision);
                   }
                 });
  }
}

}  // namespace engine
