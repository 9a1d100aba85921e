/*
 * Declares the call that registers the hat memory components by name.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterHatMemoryComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
