/*
 * Declares the one call that registers the flappy game's components.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterFlappyBirdComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
