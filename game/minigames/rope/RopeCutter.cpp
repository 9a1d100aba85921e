#include "game/minigames/rope/RopeCutter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

// Only while game time runs and where no UI takes the finger: the pause and hint buttons sit
// over the scene.
void RopeCutter::OnUpdate() {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!cam || !input || !input->pointerHeld() || world().clock().timeScale() == 0) return;
  const engine::Vec2 screen = input->pointerPosition();
  if (engine::UiSystem* ui = world().FindService<engine::UiSystem>(); ui && ui->Raycast(screen))
    return;
  engine::Physics2D* physics = world().FindService<engine::Physics2D>();
  if (!physics) return;
  const engine::Vec3 point = cam->ScreenToWorldPoint(screen, 0);
  // The link itself, not whatever else (a letter, a miss trigger) lies at the same point.
  for (engine::Collider2D* collider : physics->OverlapPointAll({point.x, point.y})) {
    if (!collider->CompareTag("Link")) continue;
    world().Destroy(collider->object());
    if (cutSound) cutSound->Play();
    return;
  }
}
