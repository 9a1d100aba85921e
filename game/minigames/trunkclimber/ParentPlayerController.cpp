/*
 * Moves the runner's parent along the trunk each frame the runner is free to run, and raises the
 * pace as the score climbs. Movement is a coroutine that polls the runner's flags, so nothing has
 * to start or stop it. Each speed-up also reaches into GameManager, allowing more pieces to exist
 * and shortening their slide.
 */
#include "game/minigames/trunkclimber/ParentPlayerController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/minigames/trunkclimber/GameManager.h"
#include "game/minigames/trunkclimber/PlayerController.h"

namespace {

constexpr int kMoreTrunk = 20;
constexpr float kShorterSlide = 0.05f;
// The floor equals the step, so from the default 0.1 the first speed-up reaches 0.05 and later
// ones stay there.
constexpr float kShortestSlide = 0.05f;
constexpr double kSpeedUpPause = 2;

}  // namespace

void ParentPlayerController::OnStart() {
  StartSequence(MovingParentPlayer());
}

engine::Sequence ParentPlayerController::MovingParentPlayer() {
  while (true) {
    const PlayerController* runner = playerController.get();
    if (runner && runner->isPlayerRunning && !runner->isBlockedByBranch &&
        !runner->isRotatingTrunk && !runner->touchDisable && gameManager &&
        gameManager->gameState() != GameState::GameOver) {
      transform().Translate(movingDirection * parentPlayerMovingSpeed *
                                static_cast<float>(world().clock().deltaTime()),
                            true);
    }
    co_await engine::NextFrame();
  }
}

void ParentPlayerController::OnUpdate() {
  // The sign test also keeps the remainder below from dividing by 0.
  if (!playerController || !gameManager || updateValueScore <= 0) return;
  const int score = playerController->score;
  // A score of 0 is a multiple of everything and must not count. After the game over
  // trunkExistTime has to stay at 0, which the max below would lift back to 0.05.
  if (score == 0 || score % updateValueScore != 0 || !check ||
      gameManager->gameState() == GameState::GameOver)
    return;
  // A score lasts about a second, many frames long; without this flag each of those frames would
  // add speed.
  check = false;
  // With the defaults 13.5 is the last speed that still rises, so 8 climbs to 14 in twelve steps,
  // by score 360.
  if (parentPlayerMovingSpeed <= maxPlayerMovingSpeed - movingSpeedAddedValue) {
    parentPlayerMovingSpeed += movingSpeedAddedValue;
    gameManager->maxNumberOfTrunk += kMoreTrunk;
    gameManager->trunkExistTime =
        std::max(kShortestSlide, gameManager->trunkExistTime - kShorterSlide);
  }
  StartSequence(WaitAndEnableCheck());
}

engine::Sequence ParentPlayerController::WaitAndEnableCheck() {
  co_await engine::WaitSeconds(kSpeedUpPause);
  check = true;
}
