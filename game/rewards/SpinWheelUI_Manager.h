#pragma once

#include "engine/core/Component.h"

// The fortune wheel's gate. For now a won level only writes a log line; the rewards issue
// counts completions and opens the wheel.
class SpinWheelUI_Manager : public engine::Component {
 public:
  void LevelWon();
};
