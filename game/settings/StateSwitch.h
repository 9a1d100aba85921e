#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/render/SpriteAsset.h"
#include "engine/sequence/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/settings/SettingState.h"

namespace com::Orblin::Verdanta::Core {

// The music and sound toggles: a button that shows its stored on/off state with a sprite and
// optional extra objects, and tells every listener of its kind when the state changes. `Self`
// names the key (`PrefsKey`) and the event's name (`kEventName`).
template <class Self>
class StateSwitch : public engine::Behaviour {
 public:
  // Static, so a listener hears every switch of this kind wherever it is.
  static inline engine::Event<bool> OnStateChanged{Self::kEventName};

  engine::SpriteAsset spriteOn;
  engine::Ref<engine::Object> extraOn;
  engine::SpriteAsset spriteOff;
  engine::Ref<engine::Object> extraOff;

  void SetState(bool isOn) {
    state = isOn;
    Changed();
  }

  void OnCreate() override {
    state = ReadSetting(store(), Self::PrefsKey);
    mButton = GetComponent<engine::Button>();
    if (mButton)
      mButton->onClick.AddListener([this] { SwitchState(); });
    else
      engine::Log::Error("Settings switch \"" + object().name() +
                         "\" has no Button to switch with");
    UpdateGUI();
  }
  // The panel always opens on what is stored.
  void OnEnable() override {
    state = ReadSetting(store(), Self::PrefsKey);
    UpdateGUI();
  }
  void OnStart() override {
    if (OnStateChanged.HasHandlers()) OnStateChanged.Invoke(state);
  }

  bool isOn() const { return state; }

 private:
  engine::SettingsStore& store() const { return world().template Service<engine::SettingsStore>(); }

  void SwitchState() {
    state = !state;
    Changed();
  }
  void Changed() {
    UpdateGUI();
    SaveState();
    if (OnStateChanged.HasHandlers()) OnStateChanged.Invoke(state);
  }
  void UpdateGUI() {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = state ? spriteOn : spriteOff;
    if (extraOn) extraOn->SetActive(state);
    if (extraOff) extraOff->SetActive(!state);
  }
  void SaveState() { SaveSetting(store(), Self::PrefsKey, state); }

  bool state = true;
  engine::Ref<engine::Button> mButton;
};

}  // namespace com::Orblin::Verdanta::Core
