#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Path;

// Moves its object along a path on game time: each frame the travelled distance grows by
// speed × frame time, and the object sits at the path point at distance + offset, moved
// lateralOffset along the path's sideways normal, turned to the path when rotateToPath is set.
// It stops at the ends of an open path and goes round a closed one.
class PathFollower : public Component {
 public:
  Ref<Path> path;
  // World units per second of game time; negative runs backwards.
  float speed = 5;
  // Travelled so far; the authored value is where it starts.
  float distance = 0;
  // Along the path, ahead of the travelled distance.
  float offset = 0;
  // Sideways, to the right of travel.
  float lateralOffset = 0;
  bool rotateToPath = true;

  void OnStart() override;
  void OnUpdate() override;

  // Puts the object where the current distance says, without moving on.
  void Place();
};

}  // namespace engine
