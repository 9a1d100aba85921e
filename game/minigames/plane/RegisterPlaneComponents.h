/*
 * Declares the one call that registers the plane game's component types.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterPlaneComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
