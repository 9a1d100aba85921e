/*
 * Runs an animator controller's states on an object: it moves time forward, picks transitions and
 * writes sampled clip values to the objects the tracks name. Advance drives one frame: it moves
 * the clocks of the current and outgoing states, tries transitions when no cross-fade is running,
 * then samples, so a state entered in a frame is also written in it. parameters_ and bindings_ are
 * indexed like the controller's own lists, so SetController rebuilds both. The controller is const
 * and shared; times, parameter values and bindings belong to this animator.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
  }
  return "?";
}

}  // namespace

// Swaps the controller and drops what was indexed by the old one. A null controller leaves state_
// at -1, which Advance and currentState treat as nothing to play.
void Animator::SetController(std::shared_ptr<const AnimatorController> data) {
  controller_ = std::move(data);
  parameters_.clear();
  bindings_.clear();
  // Cleared before Enter, so the first state has nothing to fade from and no old index is used
  // with the new lists.
  state_ = previous_ = -1;
  if (!controller_) return;
  for (const AnimatorParameter& parameter : controller_->parameters)
    parameters_.push_back(parameter.defaultValue);
  // Runs after the defaults are in place, because it overwrites entries by index.
  SetAuthoredParameters();
  bindings_.resize(controller_->clips.size());
  for (size_t i = 0; i < bindings_.size(); ++i)
    bindings_[i].resize(controller_->clips[i].tracks.size());
  if (!controller_->states.empty()) Enter(controller_->defaultState, 0);
}

// Values from the scene override the controller's defaults. Floats are stored as given; bools and
// triggers become 1 or 0, so an authored 5 on a bool is stored as 1.
void Animator::SetAuthoredParameters() {
  for (const auto& [name, value] : parameters) {
    const int index = controller_->FindParameter(name);
    if (index < 0) {
      Log::Error("Animator on '" + object().Path() + "': controller '" + controller +
                 "' has no parameter '" + name + "'");
    } else if (controller_->parameters[index].type == AnimatorParameterType::Float) {
      parameters_[index] = value;
    } else {
      parameters_[index] = value != 0 ? 1.0f : 0.0f;
    }
  }
}

// Checks the type as well as the name, so SetBool on a float parameter is logged and ignored like
// an unknown name. Callers must test for -1 before indexing parameters_.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0 || controller_->parameters[index].type != type) {
    Log::Error("Animator on '" + object().Path() + "' has no " + TypeName(type) + " parameter '" +
               std::string(name) + "'");
    return -1;
  }
  return index;
}

void Animator::SetTrigger(const std::string& name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) parameters_[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) parameters_[i] = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) parameters_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool);
  return i >= 0 && parameters_[i] != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) parameters_[i] = value;
}

float Animator::GetFloat(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Float);
  return i >= 0 ? parameters_[i] : 0;
}

// Cuts to the state without a cross-fade and ends one in progress. With a 2 second clip, a
// normalizedTime of 0.5 starts at 1 second; a state without a clip starts at 0. Nothing is written
// to the objects until the next Advance.
bool Animator::Play(const std::string& state, float normalizedTime) {
  LoadController();
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Error("Animator on '" + object().Path() + "' has no state '" + state + "'");
    return false;
  }
  // Enter resets time_ to 0, so the start offset has to be set after it.
  Enter(index, 0);
  time_ = normalizedTime * ClipLengthOf(index);
  stopped_ = false;
  return true;
}

void Animator::PlayState(const std::string& state) {
  Play(state);
}

void Animator::Stop() {
  stopped_ = true;
}

// Returns a reference, hence the static empty string for the case without a state.
const std::string& Animator::currentState() const {
  static const std::string kNone;
  return state_ >= 0 ? controller_->states[state_].name : kNone;
}

// A state with no clip, or one of length 0, counts as fully played, so a clipless state meets an
// exit time of 1 at once.
float Animator::normalizedTime() const {
  const float length = state_ >= 0 ? ClipLengthOf(state_) : 0;
  return length > 0 ? static_cast<float>(time_ / length) : 1;
}

// Clips are searched before states, so when both share a name the clip's length is returned.
float Animator::ClipLength(std::string_view clipOrState) const {
  if (!controller_) return 0;
  if (int clip = controller_->FindClip(clipOrState); clip >= 0)
    return controller_->clips[clip].length;
  const int state = controller_->FindState(clipOrState);
  return state >= 0 ? ClipLengthOf(state) : 0;
}

float Animator::ClipLengthOf(int state) const {
  const int clip = controller_->states[state].clip;
  return clip >= 0 ? controller_->clips[clip].length : 0;
}

void Animator::OnEnable() {
  AnimatorSystem* system = world().FindService<AnimatorSystem>();
  if (!system) {
    Log::Error("Animator on '" + object().Path() + "' cannot play: no animator system");
    return;
  }
  // Loaded before joining the system. If a Play has loaded it already, this changes nothing and
  // the state chosen there survives.
  LoadController();
  system->Add(*this);
}

// On enable, or earlier when a parent's enable plays a state before this one is enabled.
void Animator::LoadController() {
  // A controller that is already set is kept, so enabling again does not reset its state or
  // parameters.
  if (controller_ || controller.empty()) return;
  if (AnimatorSystem* system = world().FindService<AnimatorSystem>())
    SetController(system->Controller(controller, Describe()));
}

// Starts a state at time 0. With a fade, the state being left becomes previous_ and goes on from
// the time it had reached; with none it is dropped at once. The old state and time must be saved
// before they are overwritten.
void Animator::Enter(int state, float fade) {
  previous_ = fade > 0 && state_ >= 0 ? state_ : -1;
  previousTime_ = time_;
  fade_ = 0;
  fadeLength_ = fade;
  state_ = state;
  time_ = 0;
}

void Animator::Advance(double deltaTime) {
  if (!controller_ || state_ < 0 || stopped_) return;
  // The animator's speed scales the fade too, but a state's own speed moves just that state's
  // clock: at speed 2, a 0.2 second fade lasts 0.1 seconds.
  const double delta = deltaTime * speed;
  time_ += delta * controller_->states[state_].speed;
  if (previous_ >= 0) {
    previousTime_ += delta * controller_->states[previous_].speed;
    fade_ += static_cast<float>(delta);
    if (fade_ >= fadeLength_) previous_ = -1;
  }
  // No transition can interrupt a cross-fade. Triggers set meanwhile stay set and are tested once
  // it ends.
  if (previous_ < 0) TryTransitions();
  Sample();
}

void Animator::TryTransitions() {
  // Transitions from any state are tried first, each in authored order; the first that passes
  // wins, and the triggers it tested are used up.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& transition : controller_->transitions) {
      const bool fromAny = transition.from == AnimatorTransition::kAnyState;
      // The first pass takes the any-state transitions and skips the rest; the second takes those
      // that leave the current state.
      if (fromAny != (pass == 0) || (!fromAny && transition.from != state_)) continue;
      // An any-state transition may not re-enter the current state, or a bool that stays true
      // would restart it repeatedly. A transition that names the state as both from and to is
      // allowed.
      if ((fromAny && transition.to == state_) || !Passes(transition)) continue;
      for (const AnimatorCondition& condition : transition.conditions) {
        if (controller_->parameters[condition.parameter].type == AnimatorParameterType::Trigger)
          parameters_[condition.parameter] = 0;
      }
      Enter(transition.to, transition.duration);
      // At most one transition per call, since state_ has changed and the remaining tests would
      // apply to the new state.
      return;
    }
  }
}

// The exit time and the conditions must all hold. With neither, a transition passes the first time
// it is tried.
bool Animator::Passes(const AnimatorTransition& transition) const {
  if (transition.exitTime) {
    const float played = normalizedTime();
    // For a looping clip and an exit time of 0.75, 2.8 loops played gives 0.8 and passes, while
    // 2.3 gives 0.3 and does not. An exit time of 1.5 is compared with the unwrapped count.
    const float exit = *transition.exitTime;
    const int clip = controller_->states[state_].clip;
    const bool loops = clip >= 0 && controller_->clips[clip].loop;
    // Below 1 a looping state's exit time comes round in every loop.
    const float reached = loops && exit < 1 ? played - std::floor(played) : played;
    if (reached < exit) return false;
  }
  using Test = AnimatorCondition::Test;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const AnimatorCondition& condition) {
                       const float value = parameters_[condition.parameter];
                       switch (condition.test) {
                         case Test::IsSet:
                           return value != 0;
                         case Test::IsClear:
                           return value == 0;
                         case Test::Greater:
                           return value > condition.threshold;
                         case Test::Less:
                           return value < condition.threshold;
                       }
                       return false;
                     });
}

// Writes the outgoing clip first and the current one over it. During a fade, properties in both
// clips are blended, and those in just one get that clip's full value.
void Animator::Sample() {
  const int clip = controller_->states[state_].clip;
  const int before = previous_ >= 0 ? controller_->states[previous_].clip : -1;
  // The share of the new clip: 0.05 seconds into a 0.2 second fade it is 0.25, so an old 10 and a
  // new 20 give 12.5.
  const float weight = previous_ >= 0 && fadeLength_ > 0 ? std::min(1.0f, fade_ / fadeLength_) : 1;
  if (before >= 0) {
    const AnimationClip& old = controller_->clips[before];
    const float t = old.ClipTime(previousTime_);
    for (size_t i = 0; i < old.tracks.size(); ++i) Write(before, i, old.tracks[i].Sample(t));
  }
  if (clip < 0) return;
  const AnimationClip& current = controller_->clips[clip];
  const float t = current.ClipTime(time_);
  for (size_t i = 0; i < current.tracks.size(); ++i) {
    const ClipTrack& track = current.tracks[i];
    Vec4 value = track.Sample(t);
    if (before >= 0 && weight < 1) {
      const AnimationClip& old = controller_->clips[before];
      const auto match =
          std::find_if(old.tracks.begin(), old.tracks.end(),
                       [&](const ClipTrack& other) { return other.SameBinding(track); });
      // An active flag has no halfway value, so it is not blended.
      if (match != old.tracks.end() && !track.activeFlag)
        value = Vec4::LerpUnclamped(match->Sample(old.ClipTime(previousTime_)), value, weight);
    }
    Write(clip, i, value);
  }
}

// Finds a track's target on first use and keeps the result, so later frames skip the path search.
Animator::Binding& Animator::Bind(int clip, size_t track) {
  Binding& binding = bindings_[clip][track];
  if (binding.resolved) return binding;
  // Set before the search, so a failed binding is logged once and not retried until SetController
  // rebuilds the table.
  binding.resolved = true;
  const ClipTrack& data = controller_->clips[clip].tracks[track];
  Transform* found = data.path.empty() ? &transform() : transform().Find(data.path);
  if (!found) {
    Log::Error("Animator on '" + object().Path() + "': clip '" + controller_->clips[clip].name +
               "' animates '" + data.path + "', which is not below it");
    return binding;
  }
  binding.object = &found->object();
  if (data.activeFlag) return binding;
  // Relies on the property being registered; the controller's parser refuses tracks that name an
  // unknown one.
  binding.property = TweenProperties::Global().Find(data.property)->bind(found->object());
  if (!binding.property)
    Log::Error("Animator on '" + object().Path() + "': '" + found->object().Path() + "' has no " +
               TweenProperties::Global().Find(data.property)->ownerName + " for '" + data.property +
               "'");
  return binding;
}

// Tracks whose target or property could not be bound are skipped, and the clip's other tracks
// still play.
void Animator::Write(int clip, size_t track, const Vec4& value) {
  Binding& binding = Bind(clip, track);
  Object* target = binding.object.get();
  if (!target) return;
  if (controller_->clips[clip].tracks[track].activeFlag) {
    const bool active = value.x >= 0.5f;
    // SetActive is called just on a change, not again in frames where the flag stays the same.
    if (target->activeSelf() != active) target->SetActive(active);
    return;
  }
  // The setter is called only while its lifeline is alive.
  if (binding.property && binding.property->lifeline->alive) binding.property->set(value);
}

// The Play handler is bound to PlayState, which takes just the state's name and returns nothing.
void RegisterAnimationComponents() {
  RegisterTweenComponents();
  ComponentRegistry::Global()
      .Register<Animator>("Animator")
      .Field("controller", &Animator::controller, "controller file under assets/animations")
      .Field("parameters", &Animator::parameters,
             "parameter values to start with, by name (bools and triggers: not 0 sets them)")
      .Field("speed", &Animator::speed, "playback speed (1 = as authored)")
      .Field("realTime", &Animator::realTime, "ignore the time scale")
      .Handler("SetTrigger", &Animator::SetTrigger)
      .Handler("ResetTrigger", &Animator::ResetTrigger)
      .Handler("Play", &Animator::PlayState)
      .Handler("Stop", &Animator::Stop);
}

}  // namespace engine
