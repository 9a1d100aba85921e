/*
 * Fades the prize window in on enabling and out on collecting, then passes the fade-out on to the
 * wheel's screen.
 */
#include "game/rewards/FortuneWheelRewardWindow.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/FortuneWheelCanvasHolder.h"
#include "game/rewards/GroupFade.h"

void FortuneWheelRewardWindow::OnEnable() {
  // Undoes the lock that OnCollectRewardButton() leaves from the last showing.
  if (collectButton) collectButton->interactable = true;
  AlphaFade(0, 1, false);
}

void FortuneWheelRewardWindow::ShowValueReward(int amount) {
  const std::string shown = "+" + std::to_string(amount);
  if (valueText) valueText->SetText(shown);
  if (noVideoText) noVideoText->SetText(shown);
  Valuecollected = amount;
}

void FortuneWheelRewardWindow::OnCollectRewardButton() {
  // Locked before the fade starts, so a second press cannot begin another one.
  if (collectButton) collectButton->interactable = false;
  AlphaFade(1, 0, true);
}

void FortuneWheelRewardWindow::AlphaFade(float from, float to, bool state) {
  StartSequence(Fading(from, to, state));
}

engine::Sequence FortuneWheelRewardWindow::Fading(float from, float to, bool state) {
  co_await FadeCanvasGroup(world(), group, from, to, fadeTime);
  if (!state) co_return;
  // The screen starts to fade only once this window has finished, in the holder's own sequence.
  if (FortuneWheelCanvasHolder* holder = fortuneWheelCanvasHolder.get())
    holder->AlphaFade(1, 0, true);
  object().SetActive(false);
}
