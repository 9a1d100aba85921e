/*
 * Measures the orthographic view once at start, then shifts the cloud left each frame and wraps it
 * around the camera's current x.
 */
#include "game/effects/CloudRegenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

void CloudRegenerator::OnStart() {
  const auto* camera =
      cameraTarget ? cameraTarget->object().GetComponent<engine::Camera>() : nullptr;
  if (!camera) {
    engine::Log::Error("CloudRegenerator on '" + object().name() +
                       "': cameraTarget has no camera; the cloud never wraps");
    return;
  }
  // orthographicSize is half the view's height, hence the doubling. Without a camera width stays
  // 0, which switches the wrap off in OnUpdate.
  height = 2 * camera->orthographicSize;
  width = height * camera->aspect();
}

void CloudRegenerator::OnUpdate() {
  engine::Vec3 position = transform().position();
  position.x -= cloudSpeed * kSpeedFactor * static_cast<float>(world().clock().deltaTime());
  if (cameraTarget && width > 0) {
    const float cameraX = cameraTarget->position().x;
    // With the camera at 0 and a width of 40, a cloud passing x = -40 returns at x = 20.
    if (position.x < cameraX - width * 0.5f - kMargin) position.x = cameraX + width * 0.5f;
  }
  transform().SetPosition(position);
}
