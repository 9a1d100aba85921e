/*
 * Keeps the chosen language in the settings store and announces changes through a static event.
 * GetLocal reads the store on each call, so a switch is visible at once to code that asks later.
 * The free functions at the end give the same answers to callers that may run without a manager.
 */
#include "game/localization/LocalizationManager.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/TextLabel.h"

namespace Varnox::Localization {

engine::SettingsStore& LocalizationManager::store() const {
  return world().Service<engine::SettingsStore>();
}

void LocalizationManager::OnCreate() {
  if (!engine::ClaimSingleInstance(Instance, *this)) return;
  world().DontDestroyOnLoad(object());
}

void LocalizationManager::OnStart() {
  // Announces the default code when nothing is saved, so listeners already subscribed hear the
  // language in effect.
  if (OnLocalizaionChanged.HasHandlers()) OnLocalizaionChanged.Invoke(GetLocal());
}

std::string LocalizationManager::GetLocal() const {
  const engine::SettingsStore& settings = store();
  // Tests for the key, not its content, so a saved empty code is returned as it is.
  return settings.HasKey(PrefsKey) ? settings.GetString(PrefsKey) : defaultLocal;
}

void LocalizationManager::Switch(const std::string& local) {
  engine::SettingsStore& settings = store();
  // Saved before the event is raised, so a listener that reads the store finds the new code.
  settings.SetString(PrefsKey, local);
  settings.Save();
  if (OnLocalizaionChanged.HasHandlers()) OnLocalizaionChanged.Invoke(local);
}

std::optional<std::string> LocalizationManager::GetText(std::string_view key,
                                                        bool fallbackToDefault) const {
  return defaultLocalizedTextDataSet.GetLocalizedText(*this, key, fallbackToDefault);
}

std::string CurrentLocal() {
  const LocalizationManager* manager = LocalizationManager::Instance.get();
  return manager ? manager->GetLocal() : CurrentDefaultLocal();
}

std::string CurrentDefaultLocal() {
  const LocalizationManager* manager = LocalizationManager::Instance.get();
  return manager ? manager->defaultLocal : "EN";
}

}  // namespace Varnox::Localization
