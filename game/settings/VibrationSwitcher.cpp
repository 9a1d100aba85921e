/*
 * Keeps the vibration choice in the store, on the button's sprite and in Vibration. Loading the
 * choice, at start-up or when the panel starts, goes through SetEnabled, while a change goes
 * through EnableVibrate or DisableVibrate. The state is read again on each enable, so the button
 * shows what is stored.
 */
#include "game/settings/VibrationSwitcher.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Vibration.h"
#include "game/settings/SettingState.h"

namespace com::Orblin::Verdanta::Core {

// Static and given the world, so it works with no switch in existence. With nothing stored,
// vibration is enabled.
void VibrationSwitcher::ApplySavedState(engine::World& world) {
  Vibration::SetEnabled(ReadSetting(world.Service<engine::SettingsStore>(), PrefsKey));
}

void VibrationSwitcher::OnCreate() {
  state = ReadSetting(world().Service<engine::SettingsStore>(), PrefsKey);
  mButton = GetComponent<engine::Button>();
  // Without a button the switch still loads its state and obeys SetState; only presses are lost.
  if (mButton)
    mButton->onClick.AddListener([this] { SwitchState(); });
  else
    engine::Log::Error("VibrationSwitcher: \"" + object().name() +
                       "\" has no Button to switch with");
}

void VibrationSwitcher::OnEnable() {
  state = ReadSetting(world().Service<engine::SettingsStore>(), PrefsKey);
  UpdateGUI();
}

// Only a press buzzes; opening the panel just makes sure the saved choice holds.
void VibrationSwitcher::OnStart() {
  Vibration::SetEnabled(state);
}

void VibrationSwitcher::SetState(bool isOn) {
  state = isOn;
  Changed();
}

void VibrationSwitcher::SwitchState() {
  state = !state;
  Changed();
}

// Shared by presses and SetState, so a call to SetState has the same effects as a press, including
// the save.
void VibrationSwitcher::Changed() {
  UpdateGUI();
  SaveState();
  if (state)
    Vibration::EnableVibrate();
  else
    Vibration::DisableVibrate();
}

void VibrationSwitcher::UpdateGUI() {
  if (auto* image = GetComponent<engine::Image>()) image->sprite = state ? spriteOn : spriteOff;
}

void VibrationSwitcher::SaveState() {
  SaveSetting(world().Service<engine::SettingsStore>(), PrefsKey, state);
}

}  // namespace com::Orblin::Verdanta::Core
