#pragma once

#include <cstdint>

namespace engine {

// Game time, real time and the fixed step. Advanced once a frame by the world; game code reads it
// and never the wall clock, so pausing (time scale 0) stops everything that should stop.
class Clock {
 public:
  static constexpr double kDefaultFixedStep = 0.02;
  // A frame longer than this (a breakpoint, a minimised window) is treated as this long.
  static constexpr double kMaximumFrameDelta = 1.0 / 3.0;

  // Starts a frame that took `realDelta` seconds; returns how many fixed steps it runs.
  int BeginFrame(double realDelta);

  double deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  // Each fixed step is this much game time; steps accumulate on scaled time.
  double fixedDeltaTime() const { return fixedStep_; }
  void SetFixedDeltaTime(double seconds) { fixedStep_ = seconds; }
  // Seconds since the clock started, unaffected by the time scale and the frame clamp.
  double realtimeSinceStartup() const { return realtime_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  // -1 means "as fast as the platform presents".
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // The world marks the fixed steps so deltaTime reads the fixed delta inside them.
  void EnterFixedStep();
  void LeaveFixedStep() { inFixedStep_ = false; }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  double fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  double fixedStep_ = kDefaultFixedStep;
  double timeScale_ = 1;
  int64_t frameCount_ = 0;
  int targetFrameRate_ = -1;
  bool inFixedStep_ = false;
};

}  // namespace engine
