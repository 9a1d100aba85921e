#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/sequence/Behaviour.h"
#include "game/settings/SettingState.h"

namespace com::Orblin::Verdanta::Core {

// Mutes the audio source on its object while the switch `Switch` is off. Muting never stops
// or restarts what plays.
template <class Switch>
class SwitchSubscriber : public engine::Behaviour {
 public:
  void OnCreate() override { mAudioSource = GetComponent<engine::AudioSource>(); }
  void OnEnable() override {
    Switch::OnStateChanged.Add(this, &SwitchSubscriber::Switch_OnStateChanged);
    // A change made while this was disabled is caught up on as soon as it is back.
    if (started_) ApplyStored();
  }
  void OnDisable() override {
    Switch::OnStateChanged.Remove(this, &SwitchSubscriber::Switch_OnStateChanged);
  }
  void OnStart() override {
    started_ = true;
    ApplyStored();
  }

 protected:
  engine::Ref<engine::AudioSource> mAudioSource;

 private:
  void ApplyStored() {
    Switch_OnStateChanged(
        ReadSetting(world().template Service<engine::SettingsStore>(), Switch::PrefsKey));
  }
  void Switch_OnStateChanged(bool state) {
    if (!mAudioSource) mAudioSource = GetComponent<engine::AudioSource>();
    if (mAudioSource) mAudioSource->SetMute(!state);
  }

  bool started_ = false;
};

}  // namespace com::Orblin::Verdanta::Core
