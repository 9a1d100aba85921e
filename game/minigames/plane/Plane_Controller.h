#pragma once

#include "game/minigames/pathgame/SidewaysSteering.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// Steers the plane sideways while a finger is held.
class Plane_Controller : public SidewaysSteering {};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
