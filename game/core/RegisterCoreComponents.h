#pragma once

namespace com::Orblin::Verdanta::Core {

// The game controller, the level map, its buttons' shared sprites, the stage bar and the start
// scene's button.
void RegisterCoreComponents();

}  // namespace com::Orblin::Verdanta::Core
