#include "game/quiz/QuestionBlockController.h"

#include <string_view>

#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"

namespace com::Orblin::Verdanta::Quiz {
namespace {

// Content names pictures by file ("pictures/word_goat.png"); sprites are named without ".png".
engine::SpriteAsset QuizPictureNamed(std::string_view path) {
  constexpr std::string_view kExtension = ".png";
  if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
  engine::SpriteAsset asset;
  asset.name = std::string(path);
  return asset;
}

}  // namespace

void QuestionBlockController::Setup(const std::vector<std::string>& images) {
  for (size_t k = 0; k < choices.size() && k < images.size(); ++k) {
    if (engine::SpriteRenderer* choice = choices[k].get())
      choice->sprite = QuizPictureNamed(images[k]);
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

void QuestionBlockController::SetShown(bool shown) {
  isShown = shown;
}

}  // namespace com::Orblin::Verdanta::Quiz
