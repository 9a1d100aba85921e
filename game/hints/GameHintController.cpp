/*
 * Fills a hint panel from a table and opens and closes it while the game is paused. At start the
 * table is loaded if needed, this level's entry is copied into the two strings and the video
 * player, and the label gets the string of the current language; later language changes only
 * switch between those strings. The two button methods share hintOpened and the closing_ sequence:
 * opening pauses at once, while closing resumes the game only when the fade has run out.
 */
#include "game/hints/GameHintController.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/SoundSubscriber.h"

namespace com::Orblin::Verdanta::Core {

namespace {
constexpr int64_t kButtonVibration = 45;
constexpr double kCloseSeconds = 0.6;
}  // namespace

using Varnox::Localization::LocalizationManager;

// The current language is also read directly, since a change made while this was disabled was not
// heard. Without a manager the previous value stays, "EN" at first.
void GameHintController::OnEnable() {
  LocalizationManager::OnLocalizaionChanged.Add(this, &GameHintController::OnLanguageChanged);
  if (const LocalizationManager* manager = LocalizationManager::Instance.get())
    CurrentLocalizedLang = manager->GetLocal();
}

void GameHintController::OnDisable() {
  LocalizationManager::OnLocalizaionChanged.Remove(this, &GameHintController::OnLanguageChanged);
}

void GameHintController::OnStart() {
  FindHintData();
}

// When the table has no entry for this level, the strings, clip and label are left untouched.
void GameHintController::FindHintData() {
  LoadHintTable();
  const GameHint* hint = gameHintsData.Find(levelname);
  if (!hint) return;
  englishString = hint->englishHint;
  arabicString = hint->arabicHint;
  if (videoPlayer) {
    videoPlayer->SetClip(nullptr);
    videoPlayer->clip = hint->videoClip;
  }
  // Run again with the unchanged language to push the newly copied strings into the label.
  OnLanguageChanged(CurrentLocalizedLang);
}

// A table set by code (or already loaded) is kept; a broken file loses nothing but its own
// faulty entries, each reported with the file and the place.
void GameHintController::LoadHintTable() {
  if (!gameHintsData.gameHints.empty() || gameHintsDataFile.empty()) return;
  const std::string asker = Describe();
  const auto file = world().Service<engine::AssetStore>().Read(
      gameHintsDataFile, {"Hint table", gameHintsDataFile, asker});
  if (!file) return;
  GameHintsData::Result loaded = GameHintsData::Parse(file->bytes, file->source);
  for (const auto& fault : loaded.faults) engine::Log::Error(fault.ToString());
  if (loaded.data) gameHintsData = std::move(*loaded.data);
}

// The code is remembered even without a label. A value other than "EN" or "AR" leaves the shown
// text as it is.
void GameHintController::OnLanguageChanged(std::string value) {
  CurrentLocalizedLang = value;
  if (!hintText) return;
  if (value == "EN") {
    hintText->SetText(englishString);
  } else if (value == "AR") {
    hintText->SetText(arabicString);
  }
}

void GameHintController::OnHintButtonPressed() {
  if (hintOpened) return;
  Vibration::Vibrate(kButtonVibration);
  hintOpened = true;
  // Opened again while it fades out: the fade stops, and the panel shows itself afresh.
  if (closing_.running()) {
    // Stopping the sequence first matters: its last steps would otherwise hide the reopened panel
    // and resume the game under it.
    StopSequence(closing_);
    if (hintPanel) hintPanel->SetActive(false);
  }
  if (hintPanel) hintPanel->SetActive(true);
  PauseStage(true);
  SoundSubscriber::PlaySharedClick();
}

void GameHintController::OnCloseButtonPressed() {
  if (!hintOpened) return;
  Vibration::Vibrate(kButtonVibration);
  // Cleared before the fade ends, so the hint button already works during it and a second close
  // press is ignored.
  hintOpened = false;
  closing_ = StartSequence(CloseHint());
  SoundSubscriber::PlaySharedClick();
}

// Real time, so it ends while the game under the panel stands still.
engine::Sequence GameHintController::CloseHint() {
  // Alpha falls linearly from 1, for example to 0.75 after 0.15 s of the 0.6 s.
  double elapsed = 0;
  while (elapsed < kCloseSeconds) {
    if (canvasGroup) canvasGroup->SetAlpha(static_cast<float>(1 - elapsed / kCloseSeconds));
    co_await engine::NextFrame();
    elapsed += world().clock().unscaledDeltaTime();
  }
  // The loop ends without drawing the final step, so the alpha is set to exactly 0 here.
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (hintPanel) hintPanel->SetActive(false);
  PauseStage(false);
}

void GameHintController::PauseStage(bool state) {
  if (GameController* controller = GameController::Instance.get())
    controller->CallGamePauseState(state);
}

}  // namespace com::Orblin::Verdanta::Core
