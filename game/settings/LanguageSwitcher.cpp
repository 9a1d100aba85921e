/*
 * Holds one flag, true for "EN" and false for "AR", and keeps the label, the store and the
 * listeners in step with it. The flag is read from the store on creation and again on each enable.
 * A button press also asks the LocalizationManager to change the language, which SetState doesn't
 * do.
 */
#include "game/settings/LanguageSwitcher.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/SettingState.h"

namespace com::Orblin::Verdanta::Core {

using Varnox::Localization::LocalizationManager;

void LanguageSwitcher::StoreChosenLanguage(engine::SettingsStore& store, std::string_view local) {
  // The comparison doubles as the stored flag: "EN" saves true and "AR" saves false.
  if (local == "EN" || local == "AR") SaveSetting(store, PrefsKey, local == "EN");
}

engine::SettingsStore& LanguageSwitcher::store() const {
  return world().Service<engine::SettingsStore>();
}

void LanguageSwitcher::OnCreate() {
  state = ReadSetting(store(), PrefsKey);
  mButton = GetComponent<engine::Button>();
  if (mButton)
    mButton->onClick.AddListener([this] { SwitchState(); });
  else
    engine::Log::Error("LanguageSwitcher: \"" + object().name() +
                       "\" has no Button to switch with");
  UpdateGUI();
}

// The language may have been chosen elsewhere while the panel was closed.
void LanguageSwitcher::OnEnable() {
  state = ReadSetting(store(), PrefsKey);
  UpdateGUI();
}

void LanguageSwitcher::OnStart() {
  // Announces the loaded state even though nothing has changed, so handlers already added learn
  // the starting value.
  if (OnStateChanged.HasHandlers()) OnStateChanged.Invoke(state);
}

void LanguageSwitcher::SwitchState() {
  // The flag flips before anything else reads it: from true, the label, the store and the manager
  // all get the "AR" side.
  state = !state;
  UpdateGUI();
  // Saved before the manager is looked up, so the choice is kept even when there is none and only
  // an error is logged.
  SaveState();
  if (LocalizationManager* manager = LocalizationManager::Instance.get())
    manager->Switch(state ? "EN" : "AR");
  else
    engine::Log::Error("LanguageSwitcher: no LocalizationManager to switch the language");
  if (OnStateChanged.HasHandlers()) OnStateChanged.Invoke(state);
}

void LanguageSwitcher::SetState(bool isOn) {
  state = isOn;
  UpdateGUI();
  SaveState();
  if (OnStateChanged.HasHandlers()) OnStateChanged.Invoke(state);
}

void LanguageSwitcher::UpdateGUI() {
  if (StateText) StateText->text = state ? "EN" : "AR";
}

void LanguageSwitcher::SaveState() {
  SaveSetting(store(), PrefsKey, state);
}

}  // namespace com::Orblin::Verdanta::Core
