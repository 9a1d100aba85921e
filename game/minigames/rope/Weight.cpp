/*
 * Hangs the weight from a chain's last body with a hinge added at run time.
 */
#include "game/minigames/rope/Weight.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"

void Weight::ConnectRopeEnd(engine::Rigidbody2D& endRB) {
  auto& hinge = object().AddComponent<engine::HingeJoint2D>();
  // Turned off first, so the joint keeps the connected anchor set below instead of working out its
  // own.
  hinge.SetAutoConfigureConnectedAnchor(false);
  hinge.SetConnectedBody(&endRB);
  hinge.SetAnchor({0, 0});
  hinge.SetConnectedAnchor({0, -distanceFromChainEnd});
  transform().SetPosition(endRB.transform().TransformPoint({0, -distanceFromChainEnd, 0}));
}
