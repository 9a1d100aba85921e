#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Tweens any value (float, Vec2, Vec3, Vec4, Color) through a getter and a setter: from the
// value read when the tween begins (or a given start) to the end value.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter get, Setter set, T to, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

  // Starts at `from` instead of the value read when the tween begins (after its delay).
  ValueTween& From(const T& from) {
    from_ = from;
    hasFrom_ = true;
    return *this;
  }
  // Treats the values as angles in degrees and turns the short way round.
  ValueTween& SetShortestAngles(bool shortest = true) {
    shortestAngles_ = shortest;
    return *this;
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Begin() override {
    start_ = hasFrom_ ? from_ : get_();
    end_ = relative() ? FromVec4(ToVec4(start_) + ToVec4(to_)) : to_;
    if (shortestAngles_ && !relative()) end_ = tweenvalue::ShortestAngles(start_, end_);
  }

  // A tween told where to start shows that start during its delay.
  void Wait() override {
    if (hasFrom_) set_(from_);
  }

  void Apply(float eased, int loop) override {
    if (loopType() != LoopType::Incremental || loop == 0) {
      set_(tweenvalue::Lerp(start_, end_, eased));
      return;
    }
    const Vec4 change = ToVec4(end_) - ToVec4(start_);
    const T from = FromVec4(ToVec4(start_) + change * static_cast<float>(loop));
    const T to = FromVec4(ToVec4(start_) + change * static_cast<float>(loop + 1));
    set_(tweenvalue::Lerp(from, to, eased));
  }

  float Distance() const override { return tweenvalue::Distance(start_, end_); }

 private:
  static Vec4 ToVec4(const T& value) { return tweenvalue::ToVec4(value); }
  static T FromVec4(const Vec4& value) { return tweenvalue::FromVec4<T>(value); }

  Getter get_;
  Setter set_;
  T to_;
  T from_{};
  T start_{};
  T end_{};
  bool hasFrom_ = false;
  bool shortestAngles_ = false;
};

}  // namespace engine
