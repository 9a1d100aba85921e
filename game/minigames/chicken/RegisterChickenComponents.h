/*
 * Declares the call that registers the chicken game's components.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

void RegisterChickenComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
