#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Button;
class SettingsStore;
class TextLabel;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// Flips the interface between English (on) and Arabic (off). Its label names the language in
// use.
class LanguageSwitcher : public engine::Behaviour {
 public:
  static constexpr std::string_view PrefsKey = "PLAYERPREFS_LangState";
  static inline engine::Event<bool> OnStateChanged{"LanguageSwitcher.OnStateChanged"};

  engine::Ref<engine::TextLabel> StateText;

  // Records that `local` was chosen elsewhere (the first-launch panel), so the switch shows it:
  // "EN" stores on, "AR" off, any other code leaves the state alone.
  static void StoreChosenLanguage(engine::SettingsStore& store, std::string_view local);

  // Sets the switch and its label; the interface language stays as it is.
  void SetState(bool isOn);
  bool isOn() const { return state; }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  engine::SettingsStore& store() const;
  void SwitchState();
  void UpdateGUI();
  void SaveState();

  bool state = true;
  engine::Ref<engine::Button> mButton;
};

}  // namespace com::Orblin::Verdanta::Core
