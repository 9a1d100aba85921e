#pragma once

#include "game/minigames/pathgame/SteeringCollider.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// On the plane's trigger: the letters it flies into.
class PlanePlayerCollider : public SteeringCollider {};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
