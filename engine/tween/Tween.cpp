/*
 * Drives a tween along its timeline. Advance adds to the time, Goto turns the time into a loop and
 * a progress, Show eases and applies that progress, and Reach reports finished loops and
 * completion. Begin runs once, when the delay has passed, and must precede any Apply. Callbacks
 * may kill the tween, so finished_ is checked again after they run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Callbacks.h"

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count loops forever, and 0 plays once.
  loops_ = loops < 0 ? kInfinite : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  speedBased_ = speedBased;
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const void* key, std::shared_ptr<Lifeline> lifeline) {
  targetKey_ = key;
  target_ = std::move(lifeline);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
  onUpdate_ = std::move(call);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> call) {
  onStepComplete_ = std::move(call);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  onComplete_ = std::move(call);
  return *this;
}

bool Tween::targetGone() const {
  return (target_ && !target_->alive) || (link_ && !link_->alive);
}

// Endless loops count as one. Before a speed-based tween begins, duration_ still holds its speed.
float Tween::totalDuration() const {
  return delay_ + duration_ * static_cast<float>(std::max(loops_, 1));
}

void Tween::Kill(bool complete) {
  if (finished_) return;
  killed_ = !complete;
  if (complete && !targetGone()) {
    // Beginning first captures the start and turns a speed into a duration, which the end time
    // below depends on.
    if (!begun_) Goto(delay_);
    if (finished_) return;
    // An endless tween has no last loop, so it completes the current one: killed 2.3 loops in, it
    // shows loop 2 at progress 1 and reports 3 loops.
    if (loops_ == kInfinite) {
      const int loop = duration_ > 0 ? static_cast<int>((time_ - delay_) / duration_) : 0;
      Show(loop, 1);
      if (finished_) return;
      Reach(loop + 1, true);
    } else {
      Goto(delay_ + static_cast<double>(duration_) * loops_);
    }
  }
  finished_ = true;
}

void Tween::Restart() {
  ResetPlay();
  killed_ = false;
  playing_ = true;
  // begun_ stays set, so a replay keeps the captured start and does not convert the speed twice.
  if (begun_) Rewind();
}

void Tween::Rewind() {
  Apply(0, 0);
}

void Tween::ResetPlay() {
  time_ = 0;
  completedLoops_ = 0;
  finished_ = false;
  completed_ = false;
}

void Tween::Advance(double delta) {
  if (finished_) return;
  if (targetGone()) {
    finished_ = true;
    return;
  }
  if (!playing_) return;
  if (fresh_) {
    fresh_ = false;
    delta = 0;
  }
  Goto(time_ + delta);
}

void Tween::Goto(double time) {
  time_ = time;
  if (time_ < delay_) {
    if (!begun_) Wait();
    return;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
    // duration_ held units per second until now: 10 units at speed 5 become 2 seconds.
    if (speedBased_) duration_ = duration_ > 0 ? Distance() / duration_ : 0;
  }
  // Past the end the last loop is shown at full progress. With delay 1, duration 2 and 3 loops,
  // time 6 is loop 2 at 0.5, and time 7 is loop 2 at 1, not loop 3 at 0.
  int loop = std::max(loops_, 1) - 1;
  float progress = 1;
  bool done = true;
  if (duration_ > 0) {
    const double played = (time_ - delay_) / duration_;
    const double whole = std::floor(played);
    if (loops_ == kInfinite || whole < loops_) {
      loop = static_cast<int>(whole);
      progress = static_cast<float>(played - whole);
      done = false;
    }
  }
  Show(loop, progress);
  if (finished_) return;
  Reach(done ? loops_ : loop, done);
}

void Tween::Show(int loop, float progress) {
  // Odd loops run back, so two Yoyo loops end at the start value.
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  progress_ = backwards ? 1 - progress : progress;
  const float eased = progress_ <= 0 ? 0 : (progress_ >= 1 ? 1 : Evaluate(ease_, progress_));
  Apply(eased, loop);
  Call(onUpdate_);
}

void Tween::Reach(int loopsDone, bool done) {
  // A long frame can cross several loops; each gets its own call unless a callback finishes the
  // tween.
  while (completedLoops_ < loopsDone && !finished_) {
    ++completedLoops_;
    Call(onStepComplete_);
  }
  if (done && !finished_ && !completed_) {
    // Set before the call, so a Restart inside the callback is not undone here.
    finished_ = true;
    completed_ = true;
    Call(onComplete_);
  }
}

void Tween::Call(const std::function<void()>& call) {
  if (call) GuardedCall("a tween callback", call);
}

}  // namespace engine
