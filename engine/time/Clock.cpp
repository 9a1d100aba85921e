#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

int Clock::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  realtime_ += realDelta;
  unscaledDeltaTime_ = std::min(realDelta, kMaximumFrameDelta);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;

  // The fixed step runs on game time: a time scale of 0 stops physics.
  fixedAccumulator_ += deltaTime_;
  const double step = fixedDeltaTime();
  if (step <= 0) return 0;
  int steps = 0;
  // A small tolerance keeps 0.02 s frames at exactly one step despite rounding.
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    ++steps;
  }
  return steps;
}

void Clock::EnterFixedStep() {
  inFixedStep_ = true;
  fixedTime_ += fixedDeltaTime();
}

}  // namespace engine
