#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

class RopeRendrer;

namespace engine {
class AudioSource;
}

// The hook on its line: it swings like a pendulum about the world Z axis until a tap casts it
// along the direction it points; it sinks to `minY`, comes back up and swings again.
class HookMovement : public engine::Component {
 public:
  // Degrees about Z.
  float minZ = -65;
  float maxZ = 65;
  // Degrees per second.
  float rotateSpeed = 5;
  float rotateAngle = 0;
  bool rotateRight = false;
  // Swinging; false while cast.
  bool canRotate = false;
  // Sinking rather than rising.
  bool moveDown = false;
  // World units per second along the hook's own axis.
  float moveSpeed = 3;
  float initialMoveSpeed = 0;
  // World Y at which a cast turns back.
  float minY = -1.8f;
  // World Y at rest.
  float initialY = 0;
  engine::Ref<RopeRendrer> ropeRendrer;
  // Played as a cast starts.
  engine::Ref<engine::AudioSource> castSound;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void Rotate();
  void GetInput();
  void MoveRope();
  // The sinking ends here: the hook starts rising at once.
  void HookAttached();

 private:
  // Where the hook rests and swings; every cast ends back on it.
  engine::Vec3 restPosition_;
};
