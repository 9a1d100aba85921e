/*
 * Keeps a count of won levels for each child and turns it into the right to spin the wheel.
 * LevelWon raises the count, ReadCount loads it on creation and on a change of child, and both
 * call OpenGate once the threshold is reached. The open button builds a wheel from its template
 * and tells it whether a spin is due; the close button destroys it. The spin button uses up the
 * right and sets the count back to zero.
 */
#include "game/rewards/SpinWheelUI_Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/profiles/ChildProfiles.h"
#include "game/rewards/FortuneWheel.h"

using com::Orblin::Verdanta::Core::GameController;
namespace Core = com::Orblin::Verdanta::Core;

void SpinWheelUI_Manager::OnCreate() {
  ReadCount();
}

// The playing child's count; each child's wheel fills with their own levels.
void SpinWheelUI_Manager::ReadCount() {
  currentWheelLevel = world().Service<engine::SettingsStore>().GetInt(SaveKey(), 0);
  if (sliderIamage) sliderIamage->SetFillAmount(Progress());
  if (currentWheelLevel >= levelsToActivate) {
    // The other branch matters after a change of child: the last child may have had a spin waiting
    // where this one has not, so the gate must close again.
    OpenGate();
  } else if (canSpin) {
    canSpin = false;
    if (uiActiveAnim) uiActiveAnim->Pause();
  }
}

std::string SpinWheelUI_Manager::SaveKey() const {
  return Core::ChildProfiles::Of(world()).KeyFor(wheelSaveID);
}

void SpinWheelUI_Manager::OnEnable() {
  GameController::OnLevelWon.Add(this, &SpinWheelUI_Manager::LevelWon);
  Core::ChildProfiles::OnChildChanged.Add(this, &SpinWheelUI_Manager::ReadCount);
}

void SpinWheelUI_Manager::OnDisable() {
  GameController::OnLevelWon.Remove(this, &SpinWheelUI_Manager::LevelWon);
  Core::ChildProfiles::OnChildChanged.Remove(this, &SpinWheelUI_Manager::ReadCount);
}

void SpinWheelUI_Manager::LevelWon() {
  ++currentWheelLevel;
  if (currentWheelLevel >= levelsToActivate) OpenGate();
  // Saved with the rest of the won level.
  WriteData();
  if (engine::Image* slider = sliderIamage.get())
    engine::UiTweens::FillAmount(world().Service<engine::TweenSystem>(), *slider, Progress(), 1.2f);
}

void SpinWheelUI_Manager::OmOpenWheelButtonPressed() {
  // A second tap while the wheel shows would stack a second wheel and a second spin.
  if (fortuneWheel) {
    engine::Log::Info("SpinWheelUI_Manager: the wheel is already open");
    return;
  }
  engine::Object* holder = spinwheelHolder.get();
  const engine::Object* prefab = spinWheelPrefab.get();
  if (!holder || !prefab) {
    engine::Log::Error("SpinWheelUI_Manager: the wheel's holder or template is not set");
    return;
  }
  Vibration::Vibrate(50);
  // The wheel opens whether or not a spin is due; canSpin is only passed on to it.
  engine::Object& wheel = world().Instantiate(*prefab, &holder->transform());
  wheel.SetActive(true);
  fortuneWheel = wheel.GetComponent<MinigamesDemo::FortuneWheel>();
  holder->SetActive(true);
  // The label counts towards the authored threshold, not a fixed five.
  if (MinigamesDemo::FortuneWheel* opened = fortuneWheel.get())
    opened->PrepareWheel(canSpin, currentWheelLevel, levelsToActivate);
}

void SpinWheelUI_Manager::OnCloseButtonPressed() {
  Vibration::Vibrate(50);
  if (MinigamesDemo::FortuneWheel* wheel = fortuneWheel.get()) world().Destroy(wheel->object());
  // Cleared at once, since a filled reference makes the open button refuse.
  fortuneWheel = nullptr;
  if (spinwheelHolder) spinwheelHolder->SetActive(false);
}

void SpinWheelUI_Manager::OnSpinButtonPressed() {
  if (canSpin) {
    Vibration::Vibrate(50);
    // Cleared with the first press, so a second one cannot use the spin again.
    canSpin = false;
    if (uiActiveAnim) uiActiveAnim->Pause();
    // Levels beyond the threshold are not carried over: a count of 7 with a threshold of 5 also
    // becomes 0.
    currentWheelLevel = 0;
    if (sliderIamage) sliderIamage->SetFillAmount(0);
  }
  SaveData();
}

void SpinWheelUI_Manager::WriteData() {
  world().Service<engine::SettingsStore>().SetInt(SaveKey(), currentWheelLevel);
}

// Unlike WriteData alone, this also asks the store to save.
void SpinWheelUI_Manager::SaveData() {
  WriteData();
  world().Service<engine::SettingsStore>().Save();
}

void SpinWheelUI_Manager::OpenGate() {
  canSpin = true;
  if (uiActiveAnim) uiActiveAnim->Restart();
}

float SpinWheelUI_Manager::Progress() const {
  // Three levels out of 5 give 0.6. The count goes on rising while a spin waits, so 6 out of 5
  // gives 1.2.
  return static_cast<float>(currentWheelLevel) / static_cast<float>(levelsToActivate);
}
