#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/sequence/Behaviour.h"
#include "game/localization/LocalizedTextDataSet.h"

namespace engine {
class SettingsStore;
}

namespace Varnox::Localization {

// Holds the interface language: stored in the settings store (it keeps no copy of its own) and
// announced to every listener when it changes. Lives for the whole run.
class LocalizationManager : public engine::Behaviour {
 public:
  // The language used when nothing has been saved, and every localized component's fallback.
  // Capitals, because the game's screens compare codes exactly with "EN" and "AR".
  std::string defaultLocal = "EN";
  LocalizedTextDataSet defaultLocalizedTextDataSet;

  static inline engine::Ref<LocalizationManager> Instance;
  static constexpr std::string_view PrefsKey = "PLAYERPREFS_LOCALIZAION_LOCAL";
  // Raised with the new language code after it is saved.
  static inline engine::Event<std::string> OnLocalizaionChanged{"OnLocalizaionChanged"};

  std::string GetLocal() const;
  void Switch(const std::string& local);
  std::optional<std::string> GetText(std::string_view key, bool fallbackToDefault) const;

  void OnCreate() override;
  void OnStart() override;

 private:
  engine::SettingsStore& store() const;
};

// The live manager's current and default language; "EN" for both while no manager exists, so
// a component started before (or without) one still shows something sensible.
std::string CurrentLocal();
std::string CurrentDefaultLocal();

}  // namespace Varnox::Localization
