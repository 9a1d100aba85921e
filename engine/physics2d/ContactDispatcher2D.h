#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics2d/Collision2D.h"

namespace engine {

class Collider2D;
class World;

// Turns the set of touching collider pairs of each step into enter, stay and exit calls to the
// ContactListener2D components of both objects. A side is called only while its collider is in
// the simulation and its object active, checked before every call, so nothing reaches an object
// destroyed or deactivated earlier in the step. A collider that leaves the simulation ends its
// pairs: the other sides get their exit at the next dispatch or at the end of the frame,
// whichever comes first, and never after the removed collider's memory is gone.
class ContactDispatcher2D {
 public:
  struct Pair {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    uint64_t idA = 0;
    uint64_t idB = 0;
    bool trigger = false;
    // Normals point from b towards a.
    std::vector<ContactPoint2D> points;
    Vec2 velocityA;
    Vec2 velocityB;
  };
  using Key = std::pair<uint64_t, uint64_t>;
  static Key KeyOf(const Pair& pair) { return {pair.idA, pair.idB}; }

  explicit ContactDispatcher2D(World& world) : world_(world) {}

  // `current` holds this step's touching pairs, each once, with idA < idB.
  void Dispatch(const std::vector<Pair>& current);
  // Ends the pairs of a collider leaving the simulation; call before its id is cleared.
  void Forget(const Collider2D& collider);
  // Sends the exits of pairs whose collider left the simulation.
  void FlushExits();
  // Drops what is still owed to or about a collider whose memory is going.
  void Purge(const Collider2D& collider);

 private:
  enum class Event { Enter, Stay, Exit };

  void DeliverBoth(const Pair& pair, Event event);
  void Deliver(const Pair& pair, bool toA, Event event);

  World& world_;
  std::map<Key, Pair> touching_;
  std::vector<Pair> pendingExits_;
};

}  // namespace engine
