#pragma once

#include "game/settings/MusicSwitch.h"
#include "game/settings/SwitchSubscriber.h"

namespace com::Orblin::Verdanta::Core {

// On a music source: silent while the music switch is off.
class MusicSubscriber : public SwitchSubscriber<MusicSwitch> {};

}  // namespace com::Orblin::Verdanta::Core
