#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Test { IsSet, IsClear, Greater, Less };
  int parameter = 0;
  Test test = Test::IsSet;
  float threshold = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  // Waits until the state has played this fraction of its clip (of the current loop, below 1).
  std::optional<float> exitTime;
  // Seconds of cross-fade; 0 switches at once.
  float duration = 0;
};

struct AnimatorState {
  std::string name;
  int clip = -1;
  float speed = 1;
};

// States, parameters, transitions and clips of an animator, read from a JSON file under
// assets/animations/:
//   { "parameters": [ { "name": "Open", "type": "trigger" },
//                     { "name": "Grounded", "type": "bool", "default": true },
//                     { "name": "MoveSpeed", "type": "float" } ],
//     "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Open", "clip": "Open" } ],
//     "default": "Idle",
//     "transitions": [ { "from": "Idle", "to": "Open", "conditions": [ { "parameter": "Open" } ],
//                        "duration": 0.1 },
//                      { "from": "any", "to": "Walk",
//                        "conditions": [ { "parameter": "MoveSpeed", "greater": 0.5 } ] },
//                      { "from": "Open", "to": "Idle", "exitTime": 1 } ],
//     "clips": { "Open": { "loop": false, "tracks": [ { "path": "Lid", "property": "localRotation",
//                "interpolation": "linear", "keys": [ { "time": 0, "value": [0, 0, 0] },
//                                                     { "time": 0.5, "value": [-100, 0, 0] } ] } ]
//                                                     } } }
// A bool condition tests "equals" (true unless given); a trigger fires once and is used up.
class AnimatorController {
 public:
  // Logs what is wrong as "LABEL: place: message"; text that cannot be parsed gives nothing,
  // a broken state, transition or track is left out and the rest kept.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view text,
                                                         const std::string& label);

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimationClip> clips;
  int defaultState = 0;

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  int FindClip(std::string_view name) const;
};

}  // namespace engine
