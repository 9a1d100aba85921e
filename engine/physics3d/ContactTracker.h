#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

class btDispatcher;

namespace engine {

class Collider;
class CollisionListener;
class Component;
class World;
struct Collision;

// Turns the pairs of colliders touching after each step into enter, stay and exit callbacks,
// by comparing them with the pairs of the step before.
class ContactTracker {
 public:
  explicit ContactTracker(World& world) : world_(world) {}

  // Reads the touching pairs from the step that just ran.
  void Collect(btDispatcher& dispatcher);
  // Sends the callbacks for them; colliders gone or switched off since are skipped.
  void Dispatch();

 private:
  struct Contact {
    Vec3 point;
    Vec3 normalOnB;  // from b towards a
    float separation;
    float impulse;
  };
  struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::vector<Contact> contacts;
  };
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<uint64_t, uint64_t>;

  // Looked up once a step: pairs nobody listens to are not tracked at all, so a listener added
  // during a contact is told of it as an enter.
  bool Listened(Collider& collider) const;
  void AddContact(Collider& a, Collider& b, const Contact& contact, bool swapped);
  void Send(const Pair& pair, Phase phase);
  void SendTrigger(Collider& self, Collider& other, Phase phase);
  void SendCollision(const Pair& pair, bool sideA, Phase phase);
  // The listeners on the collider's object and on its body's object.
  static std::vector<Ref<Component>> ListenersOf(Collider& self);
  // Calls `call` on each listener still enabled, while the collider lives.
  template <class F>
  void Notify(Collider& self, const std::vector<Ref<Component>>& listeners, const char* what,
              F&& call);

  World& world_;
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<uint64_t>()(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
    }
  };
  using Pairs = std::unordered_map<Key, Pair, KeyHash>;

  static std::vector<const Pairs::value_type*> InKeyOrder(const Pairs& pairs);

  Pairs current_;
  Pairs previous_;
  uint64_t step_ = 0;
};

}  // namespace engine
