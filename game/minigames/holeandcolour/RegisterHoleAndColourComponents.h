/*
 * Declares the call that registers the hole game's components.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterHoleAndColourComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
