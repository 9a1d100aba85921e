#pragma once

#include "engine/core/Ref.h"
#include "game/settings/SoundSwitch.h"
#include "game/settings/SwitchSubscriber.h"

namespace com::Orblin::Verdanta::Core {

// On a sound-effect source: silent while the sound switch is off. The first one alive is the
// shared button click that other screens play.
class SoundSubscriber : public SwitchSubscriber<SoundSwitch> {
 public:
  // Reads as absent once its object is gone; the next subscriber created then takes over.
  static inline engine::Ref<SoundSubscriber> instance;

  void OnCreate() override;
  // Plays the source's clip from the start.
  void PlayButtinAudio();
  // The shared button click, when there is one (a screen opened alone has none).
  static void PlaySharedClick();
};

}  // namespace com::Orblin::Verdanta::Core
