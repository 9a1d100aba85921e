/*
 * Declares the call that registers the ball game's components by name.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterBallOnRoadComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
