/*
 * Takes one try per call and shows the rest, such as "x2" after the first of three. At zero,
 * further calls are ignored.
 */
#include "game/quiz/QuizHealth.h"

#include <string>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"

namespace com::Orblin::Verdanta::Quiz {

void QuizHealth::DecreaseHealth() {
  if (loosed) return;
  if (doAnim) doAnim->Restart();
  --currentHealth;
  if (healthText) healthText->SetText("x" + std::to_string(currentHealth));
  if (currentHealth <= 0) loosed = true;
}

}  // namespace com::Orblin::Verdanta::Quiz
