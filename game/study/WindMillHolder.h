#pragma once

#include "engine/sequence/Behaviour.h"

namespace com::Orblin::Verdanta::Study {

// The windmill that sweeps across the screen, right to left, before the letters blow away.
class WindMillHolder : public engine::Behaviour {
 public:
  void MoveOnLetters();
  engine::Sequence DoMoveLeftSide();
};

}  // namespace com::Orblin::Verdanta::Study
