#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/VibrationTween.h"

namespace engine {

class World;

// Makes and steps every tween of a world, in the frame's Animation phase (after the late
// updates, before rendering). Game-time tweens advance by the scaled frame time, real-time
// ones by the unscaled time. A tween made during a frame shows its start value in that
// frame's Animation phase and advances from the next frame on, so a tween made at game time
// T with delay d and duration s ends at exactly T + d + s.
class TweenSystem {
 public:
  // Returns the world's tween system, made and hooked into the frame on first use.
  static TweenSystem& Install(World& world);
  explicit TweenSystem(World& world) : world_(world) {}
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // --- Any value ---------------------------------------------------------------------------
  template <class T>
  ValueTween<T>& To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T to,
                    float duration) {
    return Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration));
  }
  // A value of `target` through its getter and setter (member functions or callables taking
  // the target): `To(image, &Image::alpha, &Image::SetAlpha, 1.0f, 0.5f)`. The tween dies with
  // `target` and Kill(target) finds it.
  template <class C, class T, class Get, class Set>
  ValueTween<T>& To(C& target, Get get, Set set, T to, float duration) {
    C* raw = &target;
    ValueTween<T>& tween =
        To<T>([raw, get] { return static_cast<T>(std::invoke(get, *raw)); },
              [raw, set](const T& value) { std::invoke(set, *raw, value); }, to, duration);
    tween.SetTarget(target);
    return tween;
  }

  // --- Transforms --------------------------------------------------------------------------
  ValueTween<Vec3>& Move(Transform& transform, const Vec3& to, float duration);
  ValueTween<Vec3>& LocalMove(Transform& transform, const Vec3& to, float duration);
  // Euler angles in degrees, the short way round unless relative.
  ValueTween<Vec3>& Rotate(Transform& transform, const Vec3& to, float duration);
  ValueTween<Vec3>& LocalRotate(Transform& transform, const Vec3& to, float duration);
  ValueTween<Vec3>& Scale(Transform& transform, const Vec3& to, float duration);
  JumpTween& Jump(Transform& transform, const Vec3& to, float power, int jumps, float duration);
  JumpTween& LocalJump(Transform& transform, const Vec3& to, float power, int jumps,
                       float duration);
  // A jump of any position through its getter and setter (UI elements place themselves).
  JumpTween& Jump(JumpTween::Getter get, JumpTween::Setter set, const Vec3& to, float power,
                  int jumps, float duration);
  VibrationTween& PunchScale(Transform& transform, const Vec3& punch, float duration,
                             int vibrato = 10, float elasticity = 1);
  VibrationTween& ShakeScale(Transform& transform, float duration, const Vec3& strength,
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);
  VibrationTween& PunchPosition(Transform& transform, const Vec3& punch, float duration,
                                int vibrato = 10, float elasticity = 1);
  VibrationTween& ShakePosition(Transform& transform, float duration, const Vec3& strength,
                                int vibrato = 10, float randomness = 90, bool fadeOut = true);

  // --- Punch and shake any Vec3 value ------------------------------------------------------
  VibrationTween& Punch(VibrationTween::Getter get, VibrationTween::Setter set, const Vec3& punch,
                        float duration, int vibrato = 10, float elasticity = 1);
  VibrationTween& Shake(VibrationTween::Getter get, VibrationTween::Setter set, float duration,
                        const Vec3& strength, int vibrato = 10, float randomness = 90,
                        bool fadeOut = true);

  // --- Sequences ---------------------------------------------------------------------------
  TweenSequence& CreateSequence();

  // --- Killing -----------------------------------------------------------------------------
  // Kill every tween whose target is `target` (or whose id is `id`); with `complete` they jump
  // to their end first. Returns how many. Safe inside tween callbacks.
  template <class T>
  int Kill(const T& target, bool complete = false) {
    return KillTarget(&target, complete);
  }
  int KillTarget(const void* target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);
  template <class T>
  bool IsTweening(const T& target) const {
    return CountTarget(&target) > 0;
  }
  int CountTarget(const void* target) const;
  // Tweens playing or waiting, sequences counted once.
  int activeCount() const;

  // The easing new tweens get unless told otherwise (initially OutQuad).
  Ease defaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

  // One Animation phase: steps every tween, then drops the finished ones.
  void Step();

 private:
  template <class T>
  T& Add(std::shared_ptr<T> tween) {
    T& result = *tween;
    result.SetEase(defaultEase_);
    tweens_.push_back(std::move(tween));
    return result;
  }
  template <class F>
  int ForEachLive(F&& call);
  VibrationTween& Vibrate(Transform& transform, bool scale, std::vector<Vec3> path, float duration);

  World& world_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
