#pragma once

#include "engine/services/Vibration.h"

namespace engine {

// A desktop has no vibrator: the request only goes to the debug log.
class DesktopVibration : public Vibration {
 public:
  void Vibrate(int64_t milliseconds) override;
};

}  // namespace engine
