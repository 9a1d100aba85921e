/*
 * Counts health down and, when it runs out, shows the end panel, pauses the game and pauses it
 * again if something resumes it.
 */
#include "game/kit/Progress_HealthHolder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"

using com::Orblin::Verdanta::Core::GameController;

void Progress_HealthHolder::OnEnable() {
  GameController::OnGamePause.Add(this, &Progress_HealthHolder::OnGamePause);
}

void Progress_HealthHolder::OnDisable() {
  GameController::OnGamePause.Remove(this, &Progress_HealthHolder::OnGamePause);
}

void Progress_HealthHolder::DecreaseHealth() {
  if (loosed) return;
  if (doAnim) doAnim->Restart();
  --currentHealth;
  if (healthText) healthText->SetText("x" + std::to_string(currentHealth));
  // Starting from 3, the third hit writes "x0" and goes on to the loss below.
  if (currentHealth > 0) return;
  // From here on further hits are ignored, so the count never drops below the losing value.
  loosed = true;
  if (endPanel) endPanel->SetActive(true);
  if (GameController* controller = GameController::Instance.get())
    controller->CallGamePauseState(true);
}

void Progress_HealthHolder::RestartLevel() {
  if (restartAsked_) return;
  GameController* controller = GameController::Instance.get();
  if (!controller) return;
  // Set only once a controller is found, so a tap without one can be repeated.
  restartAsked_ = true;
  controller->RestartGame(true);
}

// Closing the pause menu over the end panel would let a lost game play on; pause it again once
// this resume has reached every listener.
void Progress_HealthHolder::OnGamePause(bool paused) {
  // The renewed pause arrives here with `paused` true and returns, so it cannot loop.
  if (paused || !loosed) return;
  ScheduleCall("KeepLostGamePaused", 0, [] {
    if (GameController* controller = GameController::Instance.get())
      controller->CallGamePauseState(true);
  });
}
