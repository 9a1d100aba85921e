/*
 * Picks a background colour, then moves the camera right in a sequence that runs frame by frame.
 * The offset to the runner at the start serves as the reference from which its lead is measured.
 */
#include "game/minigames/trunkclimber/CameraController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/minigames/trunkclimber/GameManager.h"
#include "game/minigames/trunkclimber/ParentPlayerController.h"
#include "game/minigames/trunkclimber/PlayerController.h"

namespace {
// A runner further ahead of its place on screen than this pulls the camera along.
constexpr float kLeadSlack = 0.5f;
}  // namespace

void CameraController::OnStart() {
  if (engine::Camera* camera = object().GetComponent<engine::Camera>(); camera && !colors.empty())
    camera->backgroundColor = colors[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(colors.size())))];
  // Without a runner the colour is still set, but no following starts.
  if (!playerController) return;
  playerTransform = playerController->transform();
  initialDeltaX = playerTransform->position().x - transform().position().x;
  StartSequence(Follow());
}

engine::Sequence CameraController::Follow() {
  while (true) {
    const PlayerController* runner = playerController.get();
    // The camera holds still while the runner is not running, turns the trunk or has touch
    // disabled, and after the game is over.
    if (runner && playerTransform && parentPlayerController && gameManager &&
        gameManager->gameState() != GameState::GameOver && runner->isPlayerRunning &&
        !runner->isRotatingTrunk && !runner->touchDisable) {
      defaultCameraSpeed = parentPlayerController->parentPlayerMovingSpeed * camSpeedFactor;
      const float lead = playerTransform->position().x - transform().position().x - initialDeltaX;
      // At a runner speed of 5 and a factor of 0.8 the base is 4: a lead of 0.4 keeps 4, a lead of
      // 1 gives 5.
      cameraSpeed = lead > kLeadSlack ? defaultCameraSpeed + lead : defaultCameraSpeed;
      transform().Translate(
          engine::Vec3::Right() * cameraSpeed * static_cast<float>(world().clock().deltaTime()),
          true);
    }
    // Outside the condition, so the endless loop yields each frame even while the camera holds
    // still.
    co_await engine::NextFrame();
  }
}
