/*
 * Fades the start panel out, writes the level numbers and moves the progress bar. OnStart does the
 * one-time work; the bar and the completion text change only when their methods are called, and
 * the bar takes its value from the counts held by Level. Each widget is optional, and one that is
 * not set is skipped.
 */
#include "game/minigames/holeandcolour/HoleVsColor_UIManager.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "game/minigames/holeandcolour/Level.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
constexpr float kFadeTime = 1.3f;
constexpr float kProgressTime = 0.4f;
constexpr float kCompletedTime = 0.6f;
}  // namespace

void HoleVsColor_UIManager::OnCreate() {
  // The first one created keeps the shared handle; a second does not take it over while the first
  // is there.
  if (!Instance) Instance = this;
}

void HoleVsColor_UIManager::OnStart() {
  FadeAtStart();
  if (progressFillImage) progressFillImage->fillAmount = 0;
  SetLevelProgressText();
}

void HoleVsColor_UIManager::FadeAtStart() {
  if (!fadePanel) return;
  // Made opaque first, so the fade starts from full whatever alpha the panel was authored with.
  fadePanel->SetAlpha(1);
  engine::UiTweens::Fade(engine::TweenSystem::Install(world()), *fadePanel, 0, kFadeTime)
      .SetEase(engine::Ease::Linear);
}

void HoleVsColor_UIManager::SetLevelProgressText() {
  // With scene index 2 and an offset of 1 the labels read 3 and 4.
  const int level = world().activeScene().buildIndex() + sceneOffset;
  if (currentLevelText) currentLevelText->text = std::to_string(level);
  if (nextLevelText) nextLevelText->text = std::to_string(level + 1);
}

void HoleVsColor_UIManager::UpdateLevelProgress() {
  const Level* level = Level::Instance.get();
  // The total is also zero until Level has counted, a frame after its start; dividing by it then
  // would give no usable fill.
  if (!progressFillImage || !level || level->totalObjects == 0) return;
  // With 20 objects counted and 5 left, 1 - 5/20 fills the bar to 0.75.
  const float swallowed =
      1.0f - static_cast<float>(level->objectsInScene) / static_cast<float>(level->totalObjects);
  engine::UiTweens::FillAmount(engine::TweenSystem::Install(world()), *progressFillImage, swallowed,
                               kProgressTime)
      .SetEase(engine::Ease::Linear);
}

void HoleVsColor_UIManager::ShowLevelCompletedUI() {
  if (!levelCompletedText) return;
  levelCompletedText->SetAlpha(0);
  engine::UiTweens::Fade(engine::TweenSystem::Install(world()), *levelCompletedText, 1,
                         kCompletedTime)
      .SetEase(engine::Ease::Linear);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
