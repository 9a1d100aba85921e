#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sequence/Behaviour.h"
#include "engine/store/SettingsStore.h"
#include "game/localization/LocalCode.h"
#include "game/localization/LocalizationManager.h"

namespace Varnox::Localization {

// What the localized components share: a list of per-language values that follows the
// interface language. `Local` is a record with a `key` (language code); the component says how
// a value is applied and what its log lines call it.
template <class Local>
class LocalizedComponent : public engine::Behaviour {
 public:
  bool fallbackToDefault = true;
  std::vector<Local> locals;

  void OnEnable() override {
    LocalizationManager::OnLocalizaionChanged.Add(
        this, &LocalizedComponent::LocalizationManager_OnLocalizaionChanged);
    // A language chosen while this was disabled is applied as soon as it is back.
    if (started_) Apply(CurrentLocal());
  }
  void OnDisable() override {
    LocalizationManager::OnLocalizaionChanged.Remove(
        this, &LocalizedComponent::LocalizationManager_OnLocalizaionChanged);
  }
  // The stored code as it is, empty when nothing is saved: the fallback then picks the default.
  void OnStart() override {
    started_ = true;
    Apply(
        world().template Service<engine::SettingsStore>().GetString(LocalizationManager::PrefsKey));
  }

 protected:
  // "Localized Text" and "text", for "Localized Text: {0} -> Missing text for local: {1}".
  virtual const char* label() const = 0;
  virtual const char* noun() const = 0;
  // A found entry without a value (no sprite, no clip) counts as not found.
  virtual bool HasValue(const Local&) const { return true; }
  virtual void ApplyValue(const Local& local) = 0;

 private:
  void LocalizationManager_OnLocalizaionChanged(std::string local) { Apply(local); }

  const Local* Find(const std::string& local) const {
    const Local* found = FindLocal(locals, local);
    return found && HasValue(*found) ? found : nullptr;
  }
  void LogMissing(const std::string& local) const {
    engine::Log::Error(std::string(label()) + ": " + object().name() + " -> Missing " + noun() +
                       " for local: " + local);
  }

  void Apply(const std::string& local) {
    if (const Local* found = Find(local)) {
      ApplyValue(*found);
      return;
    }
    LogMissing(local);
    if (!fallbackToDefault) return;
    const std::string fallback = CurrentDefaultLocal();
    engine::Log::Info(std::string(label()) + ": " + object().name() +
                      "  -> Fallback to default local: " + fallback);
    if (const Local* found = Find(fallback)) {
      ApplyValue(*found);
      return;
    }
    LogMissing(fallback);
  }

  bool started_ = false;
};

}  // namespace Varnox::Localization
