#include "game/minigames/fishing/HookMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/fishing/RopeRendrer.h"

void HookMovement::OnCreate() {
  ropeRendrer = GetComponent<RopeRendrer>();
}

void HookMovement::OnStart() {
  restPosition_ = transform().position();
  initialY = restPosition_.y;
  canRotate = true;
  initialMoveSpeed = moveSpeed;
}

void HookMovement::OnUpdate() {
  Rotate();
  GetInput();
  MoveRope();
}

void HookMovement::Rotate() {
  if (!canRotate) return;
  const auto step = static_cast<float>(rotateSpeed * world().clock().deltaTime());
  rotateAngle += rotateRight ? step : -step;
  transform().SetRotation(engine::Quat::Euler(0, 0, rotateAngle));
  if (rotateAngle >= maxZ) {
    rotateRight = false;
  } else if (rotateAngle <= minZ) {
    rotateRight = true;
  }
}

// A tap casts only while game time runs and where no UI takes it: the pause button and the
// hint button sit over the water.
void HookMovement::GetInput() {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!canRotate || !input || !input->pointerDown() || world().clock().timeScale() == 0) return;
  if (engine::UiSystem* ui = world().FindService<engine::UiSystem>();
      ui && ui->Raycast(input->pointerPosition()))
    return;
  canRotate = false;
  moveDown = true;
  if (castSound) castSound->Play();
}

void HookMovement::MoveRope() {
  if (canRotate) return;
  const engine::Vec3 step =
      transform().up() * static_cast<float>(world().clock().deltaTime() * moveSpeed);
  engine::Vec3 position = transform().position() + (moveDown ? -step : step);
  if (position.y <= minY) moveDown = false;
  // The end is checked only on the way up, and the hook lands on its rest point: a rise that
  // overshot would otherwise end the next cast in its first frame and shift the rest point.
  if (!moveDown && position.y >= initialY) {
    position = restPosition_;
    canRotate = true;
    moveSpeed = initialMoveSpeed;
  }
  transform().SetPosition(position);
  if (ropeRendrer) ropeRendrer->RenderLine(position, true);
}

void HookMovement::HookAttached() {
  moveDown = false;
}
