/*
 * Remembers pointer and object positions at the press, then places the object from those two while
 * the pointer is held.
 */
#include "game/effects/ViewDrag.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void ViewDrag::OnUpdate() {
  const auto& input = world().Service<engine::Input>();
  if (input.pointerDown()) {
    hit_position = {input.pointerPosition().x, input.pointerPosition().y, 0};
    camera_position = transform().position();
  }
  if (!input.pointerHeld()) return;
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!camera) return;
  current_position = {input.pointerPosition().x, input.pointerPosition().y, camera_position.y};
  // Both points get the same depth, so their world difference comes from pointer movement alone.
  hit_position.z = camera_position.y;
  const engine::Vec3 travel =
      camera->ScreenToWorldPoint(current_position) - camera->ScreenToWorldPoint(hit_position);
  // Measured from the press, so nothing accumulates: a travel of 6 units right puts the object 2
  // units left of its start.
  transform().SetPosition(camera_position - travel / kTravelDivisor);
}
