#include "game/hints/HintHandler.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace {
// Long enough for the trail to fade once the finger is lifted.
constexpr double kTrailLinger = 2.0;
}  // namespace

void HintHandler::OnStart() {
  rb = GetComponent<engine::Rigidbody2D>();
}

void HintHandler::OnUpdate() {
  const auto& input = world().Service<engine::Input>();
  if (input.pointerDown()) {
    isCutting = true;
    if (Blade) currentBlade = &world().Instantiate(*Blade, &transform());
  } else if (input.pointerUp()) {
    stopCutting();
  }
  if (isCutting) updateCut();
}

void HintHandler::stopCutting() {
  isCutting = false;
  if (!currentBlade) return;
  currentBlade->transform().SetParent(nullptr, true);
  world().Destroy(*currentBlade, kTrailLinger);
}

void HintHandler::updateCut() {
  if (!rb || !cam) return;
  const auto& input = world().Service<engine::Input>();
  const engine::Vec3 current = rb->transform().position();
  // The body's own plane, so a perspective camera puts it under the finger too.
  const float depth = std::abs(current.z - cam->transform().position().z);
  const engine::Vec3 point = cam->ScreenToWorldPoint(input.pointerPosition(), depth);
  rb->transform().SetPosition({point.x, point.y, current.z});
}
