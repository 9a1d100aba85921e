#pragma once

#include <string_view>

#include "game/settings/StateSwitch.h"

namespace com::Orblin::Verdanta::Core {

// Turns the music on or off; every `MusicSubscriber` mutes its source to match.
class MusicSwitch : public StateSwitch<MusicSwitch> {
 public:
  static constexpr std::string_view PrefsKey = "PLAYERPREFS_MUSICSTATE";
  static constexpr const char* kEventName = "MusicSwitch.OnStateChanged";
};

}  // namespace com::Orblin::Verdanta::Core
