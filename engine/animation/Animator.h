#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenProperties.h"

namespace engine {

class Object;

// Plays the states of an animator controller on its object and children: parameters set by
// game code pick the transitions, the current state's clip is sampled every frame in the
// Animation phase (cross-fading from the last state while a transition lasts). Needs the
// AnimatorSystem installed.
class Animator : public Component {
 public:
  // The controller's name: the asset `animations/NAME.json`.
  std::string controller;
  // Parameter values set when the controller is loaded, by name (a bool or trigger is set by
  // any value but 0), so a scene can show a character walking or a bird flying with no code.
  std::map<std::string, float> parameters;
  float speed = 1;
  // Ignores the time scale, for animations of pause screens.
  bool realTime = false;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controllerData() const { return controller_.get(); }

  // Unknown names are logged and ignored. A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Switches to a state at once, from `normalizedTime` of its clip; false for an unknown name.
  // Works before the first enable too (a parent's enable runs before its children's).
  bool Play(const std::string& state, float normalizedTime = 0);
  // Play from the start, for authored bindings.
  void PlayState(const std::string& state);
  // Stops playback: nothing changes until the next Play.
  void Stop();
  bool playing() const { return !stopped_ && state_ >= 0; }
  // The current state's name ("" before the first one).
  const std::string& currentState() const;
  bool IsInState(std::string_view state) const { return currentState() == state; }
  bool inTransition() const { return previous_ >= 0; }
  // Time in the current state over its clip's length (past 1 when looping or held).
  float normalizedTime() const;
  // The length of a clip, or of a state's clip, by name; 0 when there is none.
  float ClipLength(std::string_view clipOrState) const;

  // Registers with the AnimatorSystem, which drops it again while it is disabled.
  void OnEnable() override;

  // One frame of `deltaTime` seconds (already scaled or not, as `realTime` says).
  void Advance(double deltaTime);

 private:
  struct Binding {
    bool resolved = false;
    Ref<Object> object;
    std::optional<BoundProperty> property;
  };

  void LoadController();
  void SetAuthoredParameters();
  int Parameter(std::string_view name, AnimatorParameterType type) const;
  void Enter(int state, float fade);
  void TryTransitions();
  bool Passes(const AnimatorTransition& transition) const;
  float ClipLengthOf(int state) const;
  void Sample();
  void Write(int clip, size_t track, const Vec4& value);
  Binding& Bind(int clip, size_t track);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> parameters_;
  std::vector<std::vector<Binding>> bindings_;
  int state_ = -1;
  double time_ = 0;
  int previous_ = -1;
  double previousTime_ = 0;
  float fade_ = 0;
  float fadeLength_ = 0;
  bool stopped_ = false;
  bool registered_ = false;

  friend class AnimatorSystem;
};

// Registers Animator (and the tween properties its clips animate).
void RegisterAnimationComponents();

}  // namespace engine
