/*
 * Creates tweens, owns them in tweens_ and steps them once per Animation phase. The factory
 * methods wrap a getter and setter in a tween, and those given a transform also set it as the
 * target, which the kill and count calls match on. A tween adopted by a sequence is skipped
 * everywhere here and dropped from the list at the next Step, after which the sequence's own item
 * keeps it alive. Killing leaves the list as it is; finished tweens are erased only at the end of
 * Step.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

// The getters and setters below hold a bare reference to the transform, so the tween must be tied
// to it as its target. Returning the tween lets each factory do this in one expression.
ValueTween<Vec3>& Bind(ValueTween<Vec3>& tween, Transform& transform) {
  tween.SetTarget(transform);
  return tween;
}

}  // namespace

TweenSystem& TweenSystem::Install(World& world) {
  // Reusing the service also avoids a second hook, which would step each tween twice a frame.
  if (TweenSystem* existing = world.FindService<TweenSystem>()) return *existing;
  auto system = std::make_shared<TweenSystem>(world);
  TweenSystem& result = *system;
  world.SetService(system);
  // The hook captures a plain reference, so it relies on the world holding the service for as long
  // as the hook can run.
  world.AddPhaseHook(FramePhase::Animation, [&result] { result.Step(); });
  return result;
}

ValueTween<Vec3>& TweenSystem::Move(Transform& transform, const Vec3& to, float duration) {
  return Bind(To<Vec3>([&transform] { return transform.position(); },
                       [&transform](const Vec3& v) { transform.SetPosition(v); }, to, duration),
              transform);
}

ValueTween<Vec3>& TweenSystem::LocalMove(Transform& transform, const Vec3& to, float duration) {
  return Bind(
      To<Vec3>([&transform] { return transform.localPosition(); },
               [&transform](const Vec3& v) { transform.SetLocalPosition(v); }, to, duration),
      transform);
}

ValueTween<Vec3>& TweenSystem::Rotate(Transform& transform, const Vec3& to, float duration) {
  ValueTween<Vec3>& tween =
      To<Vec3>([&transform] { return transform.eulerAngles(); },
               [&transform](const Vec3& v) { transform.SetEulerAngles(v); }, to, duration);
  // The end angle is worked out when the tween begins: from 350 to 10 the difference is 20, so it
  // turns up to 370 instead of back through 340 degrees.
  tween.SetShortestAngles();
  return Bind(tween, transform);
}

ValueTween<Vec3>& TweenSystem::LocalRotate(Transform& transform, const Vec3& to, float duration) {
  ValueTween<Vec3>& tween =
      To<Vec3>([&transform] { return transform.localEulerAngles(); },
               [&transform](const Vec3& v) { transform.SetLocalEulerAngles(v); }, to, duration);
  // The adjusted end may leave the usual range: from 10 to 350 it becomes -10.
  tween.SetShortestAngles();
  return Bind(tween, transform);
}

ValueTween<Vec3>& TweenSystem::Scale(Transform& transform, const Vec3& to, float duration) {
  return Bind(To<Vec3>([&transform] { return transform.localScale(); },
                       [&transform](const Vec3& v) { transform.SetLocalScale(v); }, to, duration),
              transform);
}

// The getter and setter overload creates and registers the tween; this one only adds the target.
JumpTween& TweenSystem::Jump(Transform& transform, const Vec3& to, float power, int jumps,
                             float duration) {
  JumpTween& tween =
      Jump([&transform] { return transform.position(); },
           [&transform](const Vec3& v) { transform.SetPosition(v); }, to, power, jumps, duration);
  tween.SetTarget(transform);
  return tween;
}

// Sets no target, so KillTarget cannot find this tween by its object unless the caller sets one on
// the result.
JumpTween& TweenSystem::Jump(JumpTween::Getter get, JumpTween::Setter set, const Vec3& to,
                             float power, int jumps, float duration) {
  return Add(
      std::make_shared<JumpTween>(std::move(get), std::move(set), to, power, jumps, duration));
}

JumpTween& TweenSystem::LocalJump(Transform& transform, const Vec3& to, float power, int jumps,
                                  float duration) {
  JumpTween& tween = Add(std::make_shared<JumpTween>(
      [&transform] { return transform.localPosition(); },
      [&transform](const Vec3& v) { transform.SetLocalPosition(v); }, to, power, jumps, duration));
  tween.SetTarget(transform);
  return tween;
}

// Shared by the punch and shake calls on transforms; `scale` picks local scale over local
// position. Only the chosen arm runs, so the path is moved once, and both arms yield a reference
// to the registered tween.
VibrationTween& TweenSystem::Vibrate(Transform& transform, bool scale, std::vector<Vec3> path,
                                     float duration) {
  VibrationTween& tween = scale
                              ? Add(std::make_shared<VibrationTween>(
                                    [&transform] { return transform.localScale(); },
                                    [&transform](const Vec3& v) { transform.SetLocalScale(v); },
                                    std::move(path), duration))
                              : Add(std::make_shared<VibrationTween>(
                                    [&transform] { return transform.localPosition(); },
                                    [&transform](const Vec3& v) { transform.SetLocalPosition(v); },
                                    std::move(path), duration));
  tween.SetTarget(transform);
  return tween;
}

VibrationTween& TweenSystem::PunchScale(Transform& transform, const Vec3& punch, float duration,
                                        int vibrato, float elasticity) {
  return Vibrate(transform, true, VibrationTween::PunchPath(punch, vibrato, elasticity), duration);
}

// The path is drawn from the shared random generator during this call, not when the tween begins,
// so the order of shake calls affects the paths they get.
VibrationTween& TweenSystem::ShakeScale(Transform& transform, float duration, const Vec3& strength,
                                        int vibrato, float randomness, bool fadeOut) {
  return Vibrate(
      transform, true,
      VibrationTween::ShakePath(strength, duration, vibrato, randomness, fadeOut, Random::Shared()),
      duration);
}

VibrationTween& TweenSystem::PunchPosition(Transform& transform, const Vec3& punch, float duration,
                                           int vibrato, float elasticity) {
  return Vibrate(transform, false, VibrationTween::PunchPath(punch, vibrato, elasticity), duration);
}

VibrationTween& TweenSystem::ShakePosition(Transform& transform, float duration,
                                           const Vec3& strength, int vibrato, float randomness,
                                           bool fadeOut) {
  return Vibrate(
      transform, false,
      VibrationTween::ShakePath(strength, duration, vibrato, randomness, fadeOut, Random::Shared()),
      duration);
}

// Like the getter form of Jump, this leaves the target to the caller.
VibrationTween& TweenSystem::Punch(VibrationTween::Getter get, VibrationTween::Setter set,
                                   const Vec3& punch, float duration, int vibrato,
                                   float elasticity) {
  return Add(std::make_shared<VibrationTween>(std::move(get), std::move(set),
                                              VibrationTween::PunchPath(punch, vibrato, elasticity),
                                              duration));
}

VibrationTween& TweenSystem::Shake(VibrationTween::Getter get, VibrationTween::Setter set,
                                   float duration, const Vec3& strength, int vibrato,
                                   float randomness, bool fadeOut) {
  return Add(std::make_shared<VibrationTween>(
      std::move(get), std::move(set),
      VibrationTween::ShakePath(strength, duration, vibrato, randomness, fadeOut, Random::Shared()),
      duration));
}

TweenSequence& TweenSystem::CreateSequence() {
  auto sequence = std::make_shared<TweenSequence>();
  TweenSequence& result = *sequence;
  // Bypasses Add so that the default ease does not replace the linear one set by the constructor;
  // another ease would warp the whole timeline on top of each child's own easing.
  tweens_.push_back(std::move(sequence));
  return result;
}

// Counts the live tweens for which `call` returns true. Those held by a sequence are passed over,
// so killing by target or id does not reach a sequence's children.
template <class F>
int TweenSystem::ForEachLive(F&& call) {
  int count = 0;
  // By index: a completion callback may make new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // The reference stays good if a callback grows the vector, since only the shared pointers
    // move. The size is read again on each pass, so tweens added meanwhile are visited too.
    Tween& tween = *tweens_[i];
    if (tween.sequence_ || !tween.active()) continue;
    if (call(tween)) ++count;
  }
  return count;
}

// Matches by address alone, against the key the tween reports for its target.
int TweenSystem::KillTarget(const void* target, bool complete) {
  return ForEachLive([&](Tween& tween) {
    if (tween.targetKey() != target) return false;
    tween.Kill(complete);
    return true;
  });
}

int TweenSystem::KillById(std::string_view id, bool complete) {
  return ForEachLive([&](Tween& tween) {
    if (tween.id() != id) return false;
    tween.Kill(complete);
    return true;
  });
}

int TweenSystem::KillAll(bool complete) {
  return ForEachLive([&](Tween& tween) {
    tween.Kill(complete);
    return true;
  });
}

// Leaves out tweens whose target is gone, so a new object at the same address does not count them
// as its own.
int TweenSystem::CountTarget(const void* target) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
    return !tween->sequence_ && tween->active() && !tween->targetGone() &&
           tween->targetKey() == target;
  }));
}

int TweenSystem::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
    // A sequence of three tweens counts as one, because its children have sequence_ set.
    return !tween->sequence_ && tween->active() && !tween->targetGone();
  }));
}

void TweenSystem::Step() {
  const Clock& clock = world_.clock();
  const double gameDelta = clock.deltaTime();
  const double realDelta = clock.unscaledDeltaTime();
  // Indexing allows callbacks to add tweens during the loop; these are reached in this same pass.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.sequence_) continue;
    try {
      tween.Advance(tween.realTime_ ? realDelta : gameDelta);
    } catch (const std::exception& error) {
      Log::Error(std::string("A tween threw and was killed: ") + error.what());
      // Marking it finished gets it erased below, so it cannot throw again next frame, and the
      // remaining tweens still advance.
      tween.finished_ = true;
    } catch (...) {
      Log::Error("A tween threw and was killed");
      tween.finished_ = true;
    }
  }
  // Erasing waits until the loop is over, so indices and references stay valid while callbacks
  // run.
  std::erase_if(tweens_, [](const auto& tween) { return tween->sequence_ || tween->finished_; });
}

}  // namespace engine
