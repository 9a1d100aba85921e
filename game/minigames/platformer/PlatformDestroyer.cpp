/*
 * Records the camera's view size on enable and compares the platform's x with the view's left edge
 * on each update.
 */
#include "game/minigames/platformer/PlatformDestroyer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {
// Beyond the view's left edge by this much, a platform goes.
constexpr float kMargin = 50;
}  // namespace

void PlatformDestroyer::OnEnable() {
  engine::Object* holder = world().Find("Camera");
  cam = holder ? holder->GetComponent<engine::Camera>() : nullptr;
  if (!cam) return;
  // orthographicSize is half the height: 5 at aspect 2 gives a view 10 high and 20 wide.
  height = 2 * cam->orthographicSize;
  width = height * cam->aspect();
}

void PlatformDestroyer::OnUpdate() {
  // With a width of 20 and the camera at x 100, the platform goes once its x is below 40.
  if (cam && transform().position().x < cam->transform().position().x - width / 2 - kMargin)
    world().Destroy(object());
}
