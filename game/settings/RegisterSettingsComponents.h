#pragma once

namespace com::Orblin::Verdanta::Core {

// The settings switches, their listeners, the first-launch panel and the avatar button.
void RegisterSettingsComponents();

}  // namespace com::Orblin::Verdanta::Core
