/*
 * Appends each requested duration to a list, in call order and unfiltered, so zero or negative
 * values are kept as well.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/services/Vibration.h"

namespace engine {

// Records every vibration for tests.
class FakeVibration : public Vibration {
 public:
  void Vibrate(int64_t milliseconds) override { durations_.push_back(milliseconds); }

  const std::vector<int64_t>& durations() const { return durations_; }
  void Clear() { durations_.clear(); }

 private:
  std::vector<int64_t> durations_;
};

}  // namespace engine
