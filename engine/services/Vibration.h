#pragma once

#include <cstdint>

namespace engine {

// The device's vibrator.
class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void Vibrate(int64_t milliseconds) = 0;
};

}  // namespace engine
