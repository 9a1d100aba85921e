#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenSequence;

// How a tween with several loops plays them: each from the start, back and forth, or each
// continuing from where the last ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// One animated change over time. The timing (delay, duration or speed, loops, easing, game or
// real time) lives here; what is changed lives in the subclasses. Made by the TweenSystem,
// which steps it in the frame's Animation phase and drops it once it completes, is killed, or
// its target is destroyed (then without touching the target or calling any callback).
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static constexpr int kInfinite = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Settings, chainable; given before the tween begins --------------------------------
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` plays in all; kInfinite (-1) loops until killed. 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Reads the duration as a speed in units per second: the tween lasts distance / speed.
  Tween& SetSpeedBased(bool speedBased = true);
  // Real-time tweens ignore the time scale and run while the game is paused.
  Tween& SetRealTime(bool realTime = true);
  Tween& SetId(std::string id);
  // The object or component the tween changes: Kill(target) finds it, and it dies with it.
  template <class T>
  Tween& SetTarget(T& target) {
    return SetTarget(&target, target.lifeline());
  }
  Tween& SetTarget(const void* key, std::shared_ptr<Lifeline> lifeline);
  // Also dies with `owner` (the component that started it), whatever its target.
  template <class T>
  Tween& SetLink(T& owner) {
    link_ = owner.lifeline();
    return *this;
  }
  // The end value is the start value plus the given one.
  Tween& SetRelative(bool relative = true);

  Tween& OnUpdate(std::function<void()> call);
  // After each loop, the last included.
  Tween& OnStepComplete(std::function<void()> call);
  Tween& OnComplete(std::function<void()> call);

  // --- Control -----------------------------------------------------------------------------
  // Stops the tween. With `complete`, it first jumps to its end (the end of the current loop
  // for an infinite one) and its completion callbacks run. Safe inside its own callbacks.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }
  // Back to the start (values rewound at once), delay included, and playing.
  void Restart();

  // --- State -------------------------------------------------------------------------------
  // Not yet completed, killed or dropped with its target.
  bool active() const { return !finished_; }
  bool playing() const { return playing_ && !finished_; }
  bool completed() const { return completed_; }
  // One loop's length (known once a speed-based tween begins).
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  int completedLoops() const { return completedLoops_; }
  // Seconds played since the start, delay included.
  double elapsed() const { return time_; }
  const std::string& id() const { return id_; }
  const void* targetKey() const { return targetKey_; }
  bool targetGone() const;
  // Delay plus every loop; infinite tweens count one loop.
  float totalDuration() const;

 protected:
  explicit Tween(float duration);

  // The first time the tween plays (after its delay): read the start value.
  virtual void Begin() {}
  // Shows the tween at eased progress `eased` of loop number `loop` (from 0).
  virtual void Apply(float eased, int loop) = 0;
  // Called each step while the delay runs, before Begin.
  virtual void Wait() {}
  // Shows the start again at once (Restart).
  virtual void Rewind();
  // The distance covered by one loop, for speed-based tweens.
  virtual float Distance() const { return 0; }

  float progress() const { return progress_; }
  bool relative() const { return relative_; }
  LoopType loopType() const { return loopType_; }
  bool begun() const { return begun_; }

 private:
  friend class TweenSystem;
  friend class TweenSequence;

  // One frame's step; the first one of a new tween uses no time, so it shows its start value
  // in the frame it was made.
  void Advance(double delta);
  // Shows the tween `time` seconds after it started playing (delay included).
  void Goto(double time);
  void Show(int loop, float progress);
  // Counts loops up to `loopsDone` and completes the tween when `done`.
  void Reach(int loopsDone, bool done);
  // Back to "not played yet", keeping the start values it read.
  void ResetPlay();
  void Call(const std::function<void()>& call);

  float duration_;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool speedBased_ = false;
  bool realTime_ = false;
  bool relative_ = false;

  bool fresh_ = true;
  bool playing_ = true;
  bool begun_ = false;
  bool finished_ = false;
  bool completed_ = false;
  // Killed without completing: a sequence no longer shows it.
  bool killed_ = false;
  double time_ = 0;
  float progress_ = 0;
  int completedLoops_ = 0;
  TweenSequence* sequence_ = nullptr;

  std::string id_;
  const void* targetKey_ = nullptr;
  std::shared_ptr<Lifeline> target_;
  std::shared_ptr<Lifeline> link_;
  std::function<void()> onUpdate_;
  std::function<void()> onStepComplete_;
  std::function<void()> onComplete_;
};

}  // namespace engine
