/*
 * Keeps the stage bar in step with the interface language and the running stage. Language changes
 * arrive through a LocalizationManager event and rewrite and reorder the labels, while
 * ChangeHighligtedText recolours them and stores the stage in currentStage. The skip button later
 * reads that stage to choose which GameController quit call to make, so the highlight must follow
 * each stage change or a skip would end the wrong stage.
 */
#include "game/core/GameStageUIHolder.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;
using Varnox::Localization::LocalizationManager;

void SetText(engine::TextLabel* label, const char* text, int siblingIndex) {
  if (!label) return;
  label->text = text;
  // Callers go from index 0 upwards, so each label lands behind the ones already placed.
  label->transform().SetSiblingIndex(siblingIndex);
}

void Paint(engine::TextLabel* label, const engine::Color& color) {
  if (label) label->color = color;
}

}  // namespace

void GameStageUIHolder::OnCreate() {
  // The first holder keeps the slot; a later one only logs and leaves instance untouched.
  if (instance) {
    engine::Log::Error("GameStageUIHolder singelton error");
    return;
  }
  instance = this;
}

void GameStageUIHolder::OnEnable() {
  StartSequence(FollowLanguage());
}

void GameStageUIHolder::OnDisable() {
  LocalizationManager::OnLocalizaionChanged.Remove(this, &GameStageUIHolder::OnLanguageChanged);
}

// A frame late, so the manager of the same scene exists and has started.
engine::Sequence GameStageUIHolder::FollowLanguage() {
  co_await engine::NextFrame();
  LocalizationManager::OnLocalizaionChanged.Add(this, &GameStageUIHolder::OnLanguageChanged);
  // Applies the language already in force instead of waiting for the next change event.
  if (const LocalizationManager* manager = LocalizationManager::Instance.get())
    OnLanguageChanged(manager->GetLocal());
}

void GameStageUIHolder::OnLanguageChanged(std::string value) {
  // Any value is stored, but one other than "EN" or "AR" leaves the texts and their order as they
  // were.
  CurrentLocalizedLang = value;
  if (value == "EN") {
    SetText(playText.get(), "Play", 0);
    SetText(studyText.get(), "Study", 1);
    SetText(quizText.get(), "Quiz", 2);
    SetText(traceText.get(), "Color", 3);
  } else if (value == "AR") {
    // Reversed sibling order, so the bar reads right to left.
    SetText(traceText.get(), "لون", 0);
    SetText(quizText.get(), "اختبر", 1);
    SetText(studyText.get(), "تعلم", 2);
    SetText(playText.get(), "العب", 3);
  }
}

void GameStageUIHolder::ChangeHighligtedText(GameStagesUI value) {
  currentStage = value;
  const engine::Color yellow = engine::Color::Yellow();
  const engine::Color white = engine::Color::White();
  // Stages are highlighted in play order, so only the previous one needs resetting.
  switch (value) {
    case GameStagesUI::play:
      // Play begins a new run, so all three other labels are reset, whichever one was yellow last.
      Paint(playText.get(), yellow);
      Paint(traceText.get(), white);
      Paint(studyText.get(), white);
      Paint(quizText.get(), white);
      break;
    case GameStagesUI::study:
      Paint(studyText.get(), yellow);
      Paint(playText.get(), white);
      break;
    case GameStagesUI::quiz:
      Paint(quizText.get(), yellow);
      Paint(studyText.get(), white);
      break;
    case GameStagesUI::trace:
      Paint(traceText.get(), yellow);
      Paint(quizText.get(), white);
      break;
  }
  const GameController* controller = GameController::Instance.get();
  // Skip is offered only on a level won before; with no controller the button is hidden.
  if (engine::Object* button = skipButton.get())
    button->SetActive(controller && controller->IsLevelWonedBefore());
}

void GameStageUIHolder::OnSkipButtonPressed() {
  Vibration::Vibrate(35);
  GameController* controller = GameController::Instance.get();
  if (!controller) return;
  switch (currentStage) {
    case GameStagesUI::play:
      // A skip reports the stage as completed but with 0 collected stars.
      controller->QuitMiniGame(true, 0);
      break;
    case GameStagesUI::study:
      controller->QuitStudyGame(true);
      break;
    case GameStagesUI::quiz:
      controller->QuitQuizGame(true);
      break;
    case GameStagesUI::trace:
      controller->QuitTraceGame(true);
      break;
  }
}
