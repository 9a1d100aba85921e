#pragma once

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// The fishing game's components, and the hook and line the miner game uses too.
void RegisterFishingComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
