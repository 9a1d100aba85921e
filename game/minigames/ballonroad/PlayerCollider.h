#pragma once

#include "game/minigames/pathgame/SteeringCollider.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// On the ball's trigger: the letters it rolls into.
class PlayerCollider : public SteeringCollider {};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
