#pragma once

#include <string_view>

#include "game/settings/StateSwitch.h"

namespace com::Orblin::Verdanta::Core {

// Turns the sound effects on or off; every `SoundSubscriber` mutes its source to match.
class SoundSwitch : public StateSwitch<SoundSwitch> {
 public:
  static constexpr std::string_view PrefsKey = "PLAYERPREFS_SOUNDSTATE";
  static constexpr const char* kEventName = "SoundSwitch.OnStateChanged";
};

}  // namespace com::Orblin::Verdanta::Core
