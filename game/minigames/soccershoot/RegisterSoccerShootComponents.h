/*
 * Declares the call that registers the kick game's components.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterSoccerShootComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
