#pragma once

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

// The rope game's components.
void RegisterRopeComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
