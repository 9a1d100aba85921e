#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"
#include "game/core/GameStagesUI.h"

namespace engine {
class Object;
class TextLabel;
}  // namespace engine

// The stage bar of the in-stage overlay: the four stage names in the interface language, the
// current one highlighted, and the skip button for levels completed before.
class GameStageUIHolder : public engine::Behaviour {
 public:
  static inline engine::Ref<GameStageUIHolder> instance;

  engine::Ref<engine::TextLabel> playText;
  engine::Ref<engine::TextLabel> studyText;
  engine::Ref<engine::TextLabel> quizText;
  engine::Ref<engine::TextLabel> traceText;
  engine::Ref<engine::Object> skipButton;
  std::string CurrentLocalizedLang = "EN";
  GameStagesUI currentStage = GameStagesUI::play;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ChangeHighligtedText(GameStagesUI value);
  void OnLanguageChanged(std::string value);
  void OnSkipButtonPressed();

 private:
  engine::Sequence FollowLanguage();
};
