/*
 * Declares the call that registers the driving game's components.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterDriveCarComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
