/*
 * Lays child tweens and callbacks on one timeline and plays them by moving a playhead. Building
 * calls store items with a fixed start and end and stretch duration_. Apply turns eased progress
 * into a time, MoveTo sweeps the items between the old and new time, and Sweep steps or calls
 * those it crosses.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

TweenSequence::TweenSequence() : Tween(0) {
  SetEase(Ease::Linear);
}

bool TweenSequence::Adopt(Tween& tween) {
  if (&tween == this || tween.sequence_ || tween.begun_ || tween.finished_) {
    Log::Error("A tween can join a sequence only once, before it has started playing");
    return false;
  }
  // The loop count must be finite before Insert reads totalDuration() for the item's end.
  if (tween.loops_ == kInfinite) {
    Log::Error("A tween with infinite loops cannot play inside a sequence; it plays once");
    tween.loops_ = 1;
  }
  tween.sequence_ = this;
  return true;
}

TweenSequence& TweenSequence::Append(Tween& tween) {
  return Insert(duration_, tween);
}

TweenSequence& TweenSequence::Join(Tween& tween) {
  return Insert(lastStart_, tween);
}

TweenSequence& TweenSequence::Insert(float at, Tween& tween) {
  if (!Adopt(tween)) return *this;
  const float start = std::max(0.0f, at);
  lastStart_ = start;
  // The end is fixed here, so settings that change the child's length must come before it joins.
  Add(Item{tween.shared_from_this(), nullptr, start, start + tween.totalDuration()});
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  // Only duration_ grows: after a first tween of 2 s and an interval of 0.5 s, Append starts at
  // 2.5 but Join still at 0.
  duration_ += std::max(0.0f, seconds);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> call) {
  return InsertCallback(duration_, std::move(call));
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> call) {
  const float start = std::max(0.0f, at);
  Add(Item{nullptr, std::move(call), start, start});
  return *this;
}

void TweenSequence::Add(Item item) {
  duration_ = std::max(duration_, item.end);
  items_.push_back(std::move(item));
}

void TweenSequence::Apply(float eased, int loop) {
  if (loop_ < 0) loop_ = loop;
  // Plays out loops that a long frame skipped, so going from loop 0 to 2 still sweeps both to
  // their ends.
  while (loop_ < loop && !finished_) {
    const bool backwards = loopType() == LoopType::Yoyo && loop_ % 2 == 1;
    MoveTo(backwards ? 0 : duration_);
    ++loop_;
    if (loopType() == LoopType::Yoyo) continue;
    // A new loop from the start: every tween plays (and completes) again.
    MoveTo(-1);
    for (Item& item : items_) {
      if (item.tween) item.tween->ResetPlay();
    }
  }
  if (!finished_) MoveTo(static_cast<double>(eased) * duration_);
}

void TweenSequence::Rewind() {
  MoveTo(-1);
  for (Item& item : items_) {
    if (item.tween) item.tween->ResetPlay();
  }
  // Makes the next Apply take its loop number as given instead of catching up to it.
  loop_ = -1;
}

void TweenSequence::MoveTo(double time) {
  const double from = playhead_;
  playhead_ = time;
  if (time >= from) {
    for (size_t i = 0; i < items_.size() && !finished_; ++i) Sweep(items_[i], from, time);
  } else {
    // Backwards the earlier tweens go last, so each property ends as its first tween left it.
    for (size_t i = items_.size(); i-- > 0 && !finished_;) Sweep(items_[i], from, time);
  }
}

void TweenSequence::Sweep(Item& item, double from, double to) {
  const double low = std::min(from, to);
  const double high = std::max(from, to);
  if (item.call) {
    // The range leaves out from and includes to, so steps 0.4 to 1.0 and 1.0 to 1.2 run a callback
    // at 1.0 once. Starting from -1 lets one at 0 run.
    if (to > from && item.start > from && item.start <= to) Call(item.call);
    return;
  }
  if (high < item.start || low > item.end) return;
  Tween& tween = *item.tween;
  if (tween.killed_ || tween.targetGone()) return;
  // A tween from 1 to 3 swept by a step from 0.5 to 5 gets local time 2, so it still lands on its
  // end.
  const double local = std::clamp(to - item.start, 0.0, static_cast<double>(item.end - item.start));
  // A rewind shows a tween's start only once it has begun; one never reached stays untouched.
  if (to < item.start && !tween.begun_) return;
  tween.Goto(local);
}

}  // namespace engine
