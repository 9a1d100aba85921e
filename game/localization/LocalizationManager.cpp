#include "game/localization/LocalizationManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/localization/LocalizationSwitcher.h"
#include "game/localization/LocalizedAudio.h"
#include "game/localization/LocalizedEvents.h"
#include "game/localization/LocalizedImage.h"
#include "game/localization/LocalizedText.h"

namespace Varnox::Localization {

engine::SettingsStore& LocalizationManager::store() const {
  return world().Service<engine::SettingsStore>();
}

void LocalizationManager::OnCreate() {
  if (Instance && Instance.get() != this) {
    world().Destroy(object());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(object());
}

void LocalizationManager::OnStart() {
  if (OnLocalizaionChanged.HasHandlers()) OnLocalizaionChanged.Invoke(GetLocal());
}

std::string LocalizationManager::GetLocal() const {
  const engine::SettingsStore& settings = store();
  return settings.HasKey(PrefsKey) ? settings.GetString(PrefsKey) : defaultLocal;
}

void LocalizationManager::Switch(const std::string& local) {
  engine::SettingsStore& settings = store();
  settings.SetString(PrefsKey, local);
  settings.Save();
  if (OnLocalizaionChanged.HasHandlers()) OnLocalizaionChanged.Invoke(local);
}

std::optional<std::string> LocalizationManager::GetText(std::string_view key,
                                                        bool fallbackToDefault) const {
  return defaultLocalizedTextDataSet.GetLocalizedText(*this, key, fallbackToDefault);
}

namespace {

template <class T>
void RegisterLocalized(const char* name) {
  engine::ComponentRegistry::Global()
      .Register<T>(name)
      .Field("fallbackToDefault", &T::fallbackToDefault,
             "use the default language's entry when the current one has none")
      .Field("locals", &T::locals, "one entry per language code");
}

}  // namespace

void RegisterLocalizationComponents() {
  engine::ComponentRegistry::Global()
      .Register<LocalizationManager>("LocalizationManager")
      .Field("defaultLocal", &LocalizationManager::defaultLocal,
             "language used when nothing is saved, and the fallback of localized components")
      .Field("defaultLocalizedTextDataSet", &LocalizationManager::defaultLocalizedTextDataSet,
             "keyed interface texts")
      .Handler("Switch", &LocalizationManager::Switch);
  engine::ComponentRegistry::Global()
      .Register<LocalizationSwitcher>("LocalizationSwitcher")
      .Handler("Switch", &LocalizationSwitcher::Switch);
  RegisterLocalized<LocalizedAudio>("LocalizedAudio");
  RegisterLocalized<LocalizedEvents>("LocalizedEvents");
  RegisterLocalized<LocalizedText>("LocalizedText");
  RegisterLocalized<LocalizedImage>("LocalizedImage");
}

}  // namespace Varnox::Localization
