#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class Level;

// The root of a layout variant: where its letter carriers are and its palette.
class HoleLevelVArientHolder : public engine::Component {
 public:
  // Its children are the letter carriers, each tagged "Obstacle" with a body and a collider.
  engine::Ref<engine::Transform> lettersPosHolder;
  engine::Ref<Level> level;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
