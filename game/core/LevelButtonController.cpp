/*
 * Draws one map level and wires its tap. Setup sets what stays fixed, the picture and listeners,
 * then hands over to Refresh, which can be called again whenever progress changes.
 * SetAsCurrentLevel must come after Refresh, because both write the same background sprite.
 */
#include "game/core/LevelButtonController.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/UISpriteData.h"

namespace com::Orblin::Verdanta::Core {
void LevelButtonController::OnCreate() {
  mButton = GetComponent<engine::Button>();
  mCanvasGroup = GetComponent<engine::CanvasGroup>();
}

void LevelButtonController::Setup(bool locked, const std::string& thumbnail, int stars,
                                  std::function<void()> action, int levelNumber) {
  if (imageThumbnail) imageThumbnail->sprite = engine::SpriteAsset::Named(thumbnail);
  if (mButton) {
    // Listeners add up, so a second Setup on the same button would run an action for each call.
    mButton->onClick.AddListener(std::move(action));
    // One start per tap sequence: the next refresh opens it again.
    engine::Ref<engine::Button> button = mButton;
    // Captures a Ref to the button, not this, and checks it before use.
    mButton->onClick.AddListener([button] {
      if (button) button->interactable = false;
    });
  }
  Refresh(locked, stars, levelNumber);
}

void LevelButtonController::Refresh(bool locked, int stars, int levelNumber) {
  if (mButton) mButton->interactable = !locked;
  if (mCanvasGroup) mCanvasGroup->alpha = locked ? 0.65f : 1.0f;
  const UISpriteData* sprites = UISpriteData::instance.get();
  if (sprites) {
    // With stars = 2 and three images, indexes 0 and 1 turn full and index 2 empty.
    for (size_t i = 0; i < imageStars.size(); ++i) {
      if (engine::Image* star = imageStars[i].get())
        star->sprite = static_cast<int>(i) < stars ? sprites->fullStar : sprites->emptyStar;
    }
    if (stars > 0) {
      if (auto* background = GetComponent<engine::Image>())
        background->sprite = sprites->winnedLevelSprite;
    }
  }
  if (imageThumbnail)
    imageThumbnail->color = locked ? engine::Color::Black() : engine::Color::White();
  // levelNumber counts from zero, so 0 is shown as "1".
  if (levelNumberText) levelNumberText->text = std::to_string(levelNumber + 1);
}

void LevelButtonController::SetAsCurrentLevel() {
  const UISpriteData* sprites = UISpriteData::instance.get();
  auto* background = GetComponent<engine::Image>();
  if (sprites && background) background->sprite = sprites->currentLevelSprite;
}

}  // namespace com::Orblin::Verdanta::Core
