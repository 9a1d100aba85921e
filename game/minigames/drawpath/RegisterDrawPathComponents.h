/*
 * Declares the call that registers the path-drawing game's components.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterDrawPathComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
