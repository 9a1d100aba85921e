/*
 * Fills in a question's pictures and shows or hides the block. Show and Hide act only when isShown
 * changes, then raise the static OnShow event; ShowWithAnim by itself animates and switches the
 * colliders without telling listeners.
 */
#include "game/quiz/QuestionBlockController.h"

#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"

namespace com::Orblin::Verdanta::Quiz {

void QuestionBlockController::Setup(const std::vector<std::string>& images) {
  for (size_t k = 0; k < choices.size() && k < images.size(); ++k) {
    if (engine::SpriteRenderer* choice = choices[k].get())
      choice->sprite = engine::SpriteAsset::Named(images[k]);
  }
}

void QuestionBlockController::ShowWithAnim(bool show) {
  isShown = show;
  const std::string id = show ? "Show" : "Hide";
  for (const auto& animation : animations) {
    if (animation) animation->RestartById(id);
  }
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(show);
  }
}

void QuestionBlockController::Show() {
  if (isShown) return;
  ShowWithAnim(true);
  OnShow.Invoke(true);
}

void QuestionBlockController::Hide() {
  if (!isShown) return;
  ShowWithAnim(false);
  OnShow.Invoke(false);
}

// Changes just the flag: after SetShown(true) a later Show returns at once and the block stays
// closed.
void QuestionBlockController::SetShown(bool shown) {
  isShown = shown;
}

}  // namespace com::Orblin::Verdanta::Quiz
