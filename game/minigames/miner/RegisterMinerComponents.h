#pragma once

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// The miner game's components; its claw's swing and line are the fishing game's.
void RegisterMinerComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
