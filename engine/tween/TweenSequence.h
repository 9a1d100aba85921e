#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline that plays as a single tween (with its own
// delay, loops and easing of the timeline). A tween put into a sequence is stepped only by it;
// it reads its start value when the playhead first reaches it, so a tween appended after
// another on the same property starts where the first one ended. Callbacks run when the
// playhead passes them going forward.
class TweenSequence final : public Tween {
 public:
  TweenSequence();

  // After everything already in the sequence.
  TweenSequence& Append(Tween& tween);
  // At the same time as the last tween appended, joined or inserted.
  TweenSequence& Join(Tween& tween);
  TweenSequence& Insert(float at, Tween& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> call);
  TweenSequence& InsertCallback(float at, std::function<void()> call);

 protected:
  void Apply(float eased, int loop) override;
  void Rewind() override;

 private:
  struct Item {
    std::shared_ptr<Tween> tween;
    std::function<void()> call;
    float start = 0;
    float end = 0;
  };

  void Add(Item item);
  bool Adopt(Tween& tween);
  // Moves the playhead of the current loop to `time`, showing what it sweeps over.
  void MoveTo(double time);
  void Sweep(Item& item, double from, double to);

  std::vector<Item> items_;
  float lastStart_ = 0;
  // Before the start: nothing shown yet.
  double playhead_ = -1;
  int loop_ = -1;
};

}  // namespace engine
