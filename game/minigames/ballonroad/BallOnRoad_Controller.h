#pragma once

#include "game/minigames/pathgame/SidewaysSteering.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// Steers the ball across the road while a finger is held.
class BallOnRoad_Controller : public SidewaysSteering {};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
