/*
 * Declares the one call that registers the platformer's component types.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterPlatformerComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
