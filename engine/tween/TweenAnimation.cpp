/*
 * Turns authored steps into running tweens and controls them as one animation. Start asks MakeStep
 * for a tween per step, gathers the finite ones in a single sequence and leaves endless ones
 * separate; running_ holds handles to that sequence and to each endless tween. Play, Pause, Stop
 * and Complete act through those handles, which read as empty once a tween has ended. startValues_
 * outlives every stop, so replays begin from the same values.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenProperties.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// Stop has to come first: Start clears the handles without killing their tweens, so the old ones
// would keep writing to the same properties.
void TweenAnimation::Restart() {
  Stop();
  Start();
}

// A paused tween is still active, so a paused animation counts as playing and is resumed here
// instead of started over.
void TweenAnimation::Play() {
  if (!isPlaying()) {
    Start();
    return;
  }
  paused_ = false;
  for (const TweenHandle& handle : running_) {
    if (Tween* tween = handle.get()) tween->Play();
  }
}

void TweenAnimation::Pause() {
  paused_ = true;
  for (const TweenHandle& handle : running_) {
    if (Tween* tween = handle.get()) tween->Pause();
  }
}

void TweenAnimation::Stop() {
  for (const TweenHandle& handle : running_) handle.Kill();
  running_.clear();
  paused_ = false;
}

// An endless step jumps to the end of its current loop.
void TweenAnimation::Complete() {
  // Copied: completing a step may restart this animation from its onComplete.
  const std::vector<TweenHandle> running = running_;
  for (const TweenHandle& handle : running) handle.Kill(true);
}

bool TweenAnimation::isPlaying() const {
  for (const TweenHandle& handle : running_) {
    if (handle) return true;
  }
  return false;
}

void TweenAnimation::Start() {
  if (!isActiveAndEnabled()) {
    Log::Error("TweenAnimation '" + id + "' on '" + object().Path() +
               "' cannot play: the component is not active");
    return;
  }
  TweenSystem* tweens = world().FindService<TweenSystem>();
  if (!tweens) {
    Log::Error("TweenAnimation '" + id + "' on '" + object().Path() +
               "' cannot play: no tween system is installed");
    return;
  }
  // Keeps the values read by earlier plays and adds empty slots for new steps; a slot belongs to a
  // step's index.
  startValues_.resize(steps.size());
  running_.clear();
  paused_ = false;
  // The finite steps play in one sequence, so the animation completes once all of them have
  // ended, even when a step's target is gone; endless steps run on their own.
  TweenSequence* together = nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    Tween* tween = MakeStep(i, *tweens);
    // A step that cannot be made has already logged why; the others still play.
    if (!tween) continue;
    if (tween->loops() == Tween::kInfinite) {
      running_.emplace_back(*tween);
      continue;
    }
    if (!together) {
      together = &tweens->CreateSequence();
      together->SetRealTime(realTime).SetId(id).SetLink(*this);
      // Capturing this is sound because the link set above drops the sequence, without calling
      // back, when the component dies.
      together->OnComplete([this] { onComplete.Invoke(); });
      running_.emplace_back(*together);
    }
    together->Insert(0, *tween);
  }
}

Tween* TweenAnimation::MakeStep(size_t index, TweenSystem& tweens) {
  const TweenStep& step = steps[index];
  const std::string where =
      "TweenAnimation '" + id + "' on '" + object().Path() + "' step " + std::to_string(index);
  const TweenProperty* property = TweenProperties::Global().Find(step.property);
  if (!property) {
    Log::Error(where + ": unknown property '" + step.property + "'");
    return nullptr;
  }
  Object* target = step.target ? step.target.get() : &object();
  std::optional<BoundProperty> bound = property->bind(*target);
  if (!bound) {
    Log::Error(where + ": '" + target->Path() + "' has no " + property->ownerName + " for '" +
               step.property + "'");
    return nullptr;
  }
  // Filled on the first play only. With a start of 2 and a relative 3 the end is 5, and a replay
  // runs from 2 to 5 again instead of going on to 8.
  std::optional<Vec4>& start = startValues_[index];
  if (!start) start = step.hasFrom ? step.from : bound->get();
  const Vec4 end = step.relative ? *start + step.to : step.to;

  ValueTween<Vec4>& tween = tweens.To<Vec4>(bound->get, bound->set, end, step.duration);
  // From 350 to an absolute 10 degrees turns 20 forward, not 340 back. Relative steps opt out, or
  // a full turn of 360 would shrink to nothing.
  tween.From(*start).SetShortestAngles(property->angles && !step.relative);
  return &tween.SetEase(step.ease)
              .SetDelay(step.delay)
              .SetLoops(step.loops, step.loopType)
              .SetRealTime(realTime)
              .SetId(id)
              .SetTarget(bound->key, bound->lifeline)
              .SetLink(*this);
}

template <class F>
void TweenAnimation::ForEachWithId(std::string_view animationId, F&& call) {
  for (TweenAnimation* animation : object().GetComponents<TweenAnimation>()) {
    if (animation->id == animationId) call(*animation);
  }
}

void TweenAnimation::RestartById(const std::string& animationId) {
  ForEachWithId(animationId, [](TweenAnimation& animation) { animation.Restart(); });
}

void TweenAnimation::PlayById(const std::string& animationId) {
  ForEachWithId(animationId, [](TweenAnimation& animation) { animation.Play(); });
}

void TweenAnimation::PauseById(const std::string& animationId) {
  ForEachWithId(animationId, [](TweenAnimation& animation) { animation.Pause(); });
}

int TweenAnimation::RestartAll(Object& object, std::string_view animationId, bool includeChildren) {
  const std::vector<TweenAnimation*> animations =
      includeChildren ? object.GetComponentsInChildren<TweenAnimation>(true)
                      : object.GetComponents<TweenAnimation>();
  int count = 0;
  for (TweenAnimation* animation : animations) {
    // Inactive animations are skipped before Restart, which would log an error for them, and are
    // not counted.
    if (animation->id != animationId || !animation->isActiveAndEnabled()) continue;
    animation->Restart();
    ++count;
  }
  return count;
}

void TweenAnimation::OnEnable() {
  if (playOnEnable) Restart();
}

// The tweens are killed, not paused, so enabling the component again has nothing to resume.
void TweenAnimation::OnDisable() {
  Stop();
}

}  // namespace engine
