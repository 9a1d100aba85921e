#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The game's own screen: a fade from white at the start, and the level labels and progress bar
// for the scenes that show them.
class HoleVsColor_UIManager : public engine::Component {
 public:
  static inline engine::Ref<HoleVsColor_UIManager> Instance;

  int sceneOffset = 0;
  engine::Ref<engine::TextLabel> nextLevelText;
  engine::Ref<engine::TextLabel> currentLevelText;
  engine::Ref<engine::TextLabel> levelCompletedText;
  engine::Ref<engine::Image> progressFillImage;
  engine::Ref<engine::Image> fadePanel;

  void OnCreate() override;
  void OnStart() override;

  void SetLevelProgressText();
  void FadeAtStart();
  void UpdateLevelProgress();
  void ShowLevelCompletedUI();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
