#include "game/effects/FollowMousePos.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

void FollowMousePos::OnStart() {
  rb = object().GetComponent<engine::Rigidbody2D>();
}

// The direction is normalised in 3D, so a depth gap to the pointer slows the body near it.
void FollowMousePos::OnUpdate() {
  if (!rb) return;
  const auto& input = world().Service<engine::Input>();
  if (!input.pointerHeld() || !cam) {
    rb->SetVelocity({0, 0});
    return;
  }
  mousePos = cam->ScreenToWorldPoint(input.pointerPosition(), 0);
  const engine::Vec3 toPointer = (mousePos - transform().position()).Normalized();
  dir = {toPointer.x, toPointer.y};
  rb->SetVelocity(dir * moveSpeed);
}
