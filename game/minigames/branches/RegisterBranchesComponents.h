/*
 * Declares the call that registers the branches game's components by name.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void RegisterBranchesComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
