#pragma once

namespace com::Orblin::Verdanta::Core {

// The level map, its buttons' shared sprites, the stage bar and the start scene's button.
void RegisterMapComponents();

}  // namespace com::Orblin::Verdanta::Core
