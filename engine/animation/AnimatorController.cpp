#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenProperties.h"

namespace engine {
namespace {

using Json = nlohmann::json;

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// A value of the wrong kind where the reader needs one kind: the whole file is refused.
struct Refusal {
  std::string place;
  std::string message;
};

// Reads one file, reporting every problem with its place.
class Reader {
 public:
  explicit Reader(std::string label) : label_(std::move(label)) {}

  void Error(const std::string& place, const std::string& message) const {
    Log::Error(label_ + ": " + place + ": " + message);
  }

  void Read(const Json& root, AnimatorController& controller) {
    ReadParameters(List(root, "parameters", ""), controller);
    ReadClips(Table(root, "clips", ""), controller);
    ReadStates(List(root, "states", ""), controller);
    if (root.contains("default")) {
      const int state = root["default"].is_string()
                            ? controller.FindState(root["default"].get<std::string>())
                            : -1;
      if (state < 0) Error("default", "expected the name of a state");
      controller.defaultState = std::max(0, state);
    }
    ReadTransitions(List(root, "transitions", ""), controller);
  }

 private:
  // Members of an entry: absent gives the fallback, another kind refuses the file.
  static const Json* Member(const Json& entry, const char* key, const std::string& place) {
    if (!entry.is_object()) throw Refusal{place, "expected an object"};
    const auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
  }
  static std::string At(const std::string& place, const char* key) {
    return place.empty() ? key : place + "." + key;
  }
  static const Json& List(const Json& entry, const char* key, const std::string& place) {
    static const Json kEmpty = Json::array();
    const Json* value = Member(entry, key, place);
    if (value && !value->is_array()) throw Refusal{At(place, key), "expected a list"};
    return value ? *value : kEmpty;
  }
  static const Json& Table(const Json& entry, const char* key, const std::string& place) {
    static const Json kEmpty = Json::object();
    const Json* value = Member(entry, key, place);
    if (value && !value->is_object()) throw Refusal{At(place, key), "expected an object"};
    return value ? *value : kEmpty;
  }
  static std::string Text(const Json& entry, const char* key, std::string fallback,
                          const std::string& place) {
    const Json* value = Member(entry, key, place);
    if (value && !value->is_string()) throw Refusal{At(place, key), "expected a string"};
    return value ? value->get<std::string>() : fallback;
  }
  static bool Flag(const Json& entry, const char* key, bool fallback, const std::string& place) {
    const Json* value = Member(entry, key, place);
    if (value && !value->is_boolean()) throw Refusal{At(place, key), "expected true or false"};
    return value ? value->get<bool>() : fallback;
  }
  static float Number(const Json& entry, const char* key, float fallback,
                      const std::string& place) {
    const Json* value = Member(entry, key, place);
    return value ? Number(*value, At(place, key)) : fallback;
  }
  // A number that fits a float.
  static float Number(const Json& value, const std::string& place) {
    if (!value.is_number()) throw Refusal{place, "expected a number"};
    const double number = value.get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max())
      throw Refusal{place, "a number out of range"};
    return static_cast<float>(number);
  }

  void ReadParameters(const Json& list, AnimatorController& controller) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = "parameters[" + std::to_string(i) + "]";
      const Json& entry = list[i];
      AnimatorParameter parameter;
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        Error(place, "expected { \"name\": ..., \"type\": \"trigger\" | \"bool\" | \"float\" }");
        continue;
      }
      parameter.name = entry["name"].get<std::string>();
      const std::string type = Text(entry, "type", "trigger", place);
      if (type == "bool") {
        parameter.type = AnimatorParameterType::Bool;
        parameter.defaultValue = Flag(entry, "default", false, place) ? 1.0f : 0.0f;
      } else if (type == "float") {
        parameter.type = AnimatorParameterType::Float;
        parameter.defaultValue = Number(entry, "default", 0.0f, place);
      } else if (type != "trigger") {
        Error(place + ".type", "unknown parameter type '" + type + "'");
        continue;
      }
      controller.parameters.push_back(std::move(parameter));
    }
  }

  void ReadClips(const Json& clips, AnimatorController& controller) {
    for (const auto& [name, entry] : clips.items()) {
      const std::string place = "clips." + name;
      AnimationClip clip;
      clip.name = name;
      clip.loop = Flag(entry, "loop", false, place);
      const Json& tracks = List(entry, "tracks", place);
      for (size_t i = 0; i < tracks.size(); ++i) {
        ClipTrack track;
        if (ReadTrack(tracks[i], place + ".tracks[" + std::to_string(i) + "]", track)) {
          for (const Curve& curve : track.curves) {
            if (!curve.keys().empty())
              clip.length = std::max(clip.length, curve.keys().back().time);
          }
          clip.tracks.push_back(std::move(track));
        }
      }
      clip.length = Number(entry, "length", clip.length, place);
      controller.clips.push_back(std::move(clip));
    }
  }

  bool ReadTrack(const Json& entry, const std::string& place, ClipTrack& track) {
    track.path = Text(entry, "path", "", place);
    track.property = Text(entry, "property", "", place);
    track.activeFlag = track.property == "active";
    int size = 1;
    const TweenProperty* property = TweenProperties::Global().Find(track.property);
    if (!track.activeFlag) {
      if (!property) {
        Error(place + ".property", "unknown property '" + track.property + "' (known: active, " +
                                       TweenProperties::Global().names() + ")");
        return false;
      }
      size = property->kind == TweenValueKind::Float  ? 1
             : property->kind == TweenValueKind::Vec2 ? 2
             : property->kind == TweenValueKind::Vec3 ? 3
                                                      : 4;
    }
    const std::string interpolation =
        track.activeFlag ? "step" : Text(entry, "interpolation", "linear", place);
    if (interpolation != "linear" && interpolation != "smooth" && interpolation != "step") {
      Error(place + ".interpolation", "expected \"linear\", \"smooth\" or \"step\"");
      return false;
    }
    std::vector<float> times;
    std::vector<std::vector<float>> values(size);
    const Json& keys = List(entry, "keys", place);
    for (size_t k = 0; k < keys.size(); ++k) {
      const std::string keyPlace = place + ".keys[" + std::to_string(k) + "]";
      float value[4] = {0, 0, 0, 1};
      if (!keys[k].is_object() || !keys[k].contains("time") || !keys[k]["time"].is_number() ||
          !ReadValue(keys[k].contains("value") ? keys[k]["value"] : Json(), size, track.activeFlag,
                     keyPlace, value)) {
        Error(keyPlace, "expected { \"time\": seconds, \"value\": " +
                            std::string(track.activeFlag ? "true or false" : "a value") + " }");
        return false;
      }
      times.push_back(Number(keys[k]["time"], keyPlace + ".time"));
      for (int c = 0; c < size; ++c) values[c].push_back(value[c]);
    }
    if (times.empty()) {
      Error(place + ".keys", "a track needs at least one key");
      return false;
    }
    for (int c = 0; c < size; ++c)
      track.curves.push_back(MakeCurve(times, values[c], interpolation));
    return true;
  }

  static bool ReadValue(const Json& value, int size, bool flag, const std::string& place,
                        float* out) {
    if (flag) {
      if (!value.is_boolean()) return false;
      out[0] = value.get<bool>() ? 1.0f : 0.0f;
      return true;
    }
    if (size == 1) {
      if (!value.is_number()) return false;
      out[0] = Number(value, place + ".value");
      return true;
    }
    if (size == 4 && value.is_string()) {
      const auto color = Color::FromHex(value.get<std::string>());
      if (!color) return false;
      const float channels[4] = {color->r, color->g, color->b, color->a};
      std::copy(channels, channels + 4, out);
      return true;
    }
    const size_t least = size == 4 ? 3 : static_cast<size_t>(size);
    if (!value.is_array() || value.size() < least || value.size() > static_cast<size_t>(size))
      return false;
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return false;
      out[i] = Number(value[i], place + ".value[" + std::to_string(i) + "]");
    }
    return true;
  }

  static Curve MakeCurve(const std::vector<float>& times, const std::vector<float>& values,
                         const std::string& interpolation) {
    const size_t n = times.size();
    auto slope = [&](size_t a, size_t b) {
      const float dt = times[b] - times[a];
      return dt > 0 ? (values[b] - values[a]) / dt : 0.0f;
    };
    std::vector<Curve::Keyframe> keys(n);
    for (size_t i = 0; i < n; ++i) {
      keys[i].time = times[i];
      keys[i].value = values[i];
      const float before = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0);
      const float after = i + 1 < n ? slope(i, i + 1) : before;
      if (interpolation == "step") {
        keys[i].outTangent = std::numeric_limits<float>::infinity();
      } else if (interpolation == "smooth") {
        keys[i].inTangent = keys[i].outTangent = (before + after) / 2;
      } else {
        keys[i].inTangent = before;
        keys[i].outTangent = after;
      }
    }
    return Curve(std::move(keys));
  }

  void ReadStates(const Json& list, AnimatorController& controller) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = "states[" + std::to_string(i) + "]";
      const Json& entry = list[i];
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        Error(place, "expected { \"name\": ..., \"clip\": ... }");
        continue;
      }
      AnimatorState state;
      state.name = entry["name"].get<std::string>();
      state.speed = Number(entry, "speed", 1.0f, place);
      if (entry.contains("clip")) {
        state.clip =
            entry["clip"].is_string() ? controller.FindClip(entry["clip"].get<std::string>()) : -1;
        if (state.clip < 0) Error(place + ".clip", "no clip of that name in \"clips\"");
      }
      controller.states.push_back(std::move(state));
    }
  }

  void ReadTransitions(const Json& list, AnimatorController& controller) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = "transitions[" + std::to_string(i) + "]";
      const Json& entry = list[i];
      AnimatorTransition transition;
      const std::string from = Text(entry, "from", "any", place);
      transition.from = from == "any" ? AnimatorTransition::kAnyState : controller.FindState(from);
      transition.to = controller.FindState(Text(entry, "to", "", place));
      if (transition.to < 0 || (from != "any" && transition.from < 0)) {
        Error(place, "\"from\" and \"to\" must name states (\"from\" may be \"any\")");
        continue;
      }
      if (entry.contains("exitTime")) transition.exitTime = Number(entry, "exitTime", 1.0f, place);
      transition.duration = std::max(0.0f, Number(entry, "duration", 0.0f, place));
      if (ReadConditions(List(entry, "conditions", place), place, controller,
                         transition.conditions))
        controller.transitions.push_back(std::move(transition));
    }
  }

  bool ReadConditions(const Json& list, const std::string& place,
                      const AnimatorController& controller,
                      std::vector<AnimatorCondition>& conditions) {
    using Test = AnimatorCondition::Test;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = place + ".conditions[" + std::to_string(i) + "]";
      const std::string name = Text(list[i], "parameter", "", where);
      AnimatorCondition condition;
      condition.parameter = controller.FindParameter(name);
      if (condition.parameter < 0) {
        Error(where, "unknown parameter '" + name + "'");
        return false;
      }
      switch (controller.parameters[condition.parameter].type) {
        case AnimatorParameterType::Trigger:
          break;
        case AnimatorParameterType::Bool:
          condition.test = Flag(list[i], "equals", true, where) ? Test::IsSet : Test::IsClear;
          break;
        case AnimatorParameterType::Float:
          if (list[i].contains("greater")) {
            condition.test = Test::Greater;
            condition.threshold = Number(list[i], "greater", 0.0f, where);
          } else if (list[i].contains("less")) {
            condition.test = Test::Less;
            condition.threshold = Number(list[i], "less", 0.0f, where);
          } else {
            Error(where, "a float condition needs \"greater\" or \"less\"");
            return false;
          }
          break;
      }
      conditions.push_back(condition);
    }
    return true;
  }

  std::string label_;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& label) {
  if (auto at = FindJsonTooDeep(text)) {
    Log::Error(label + ": " + *at + ": nested more than " + std::to_string(kMaxJsonNesting) +
               " levels deep");
    return nullptr;
  }
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    Log::Error(label + ": not valid JSON: " + error.what());
    return nullptr;
  }
  if (!root.is_object()) {
    Log::Error(label + ": expected an object with states, parameters, transitions and clips");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  try {
    Reader(label).Read(root, *controller);
  } catch (const Refusal& refusal) {
    Log::Error(label + ": " + refusal.place + ": " + refusal.message + "; nothing of it is used");
    return nullptr;
  }
  return controller;
}

int AnimatorController::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

int AnimatorController::FindState(std::string_view name) const {
  return IndexOf(states, name);
}

int AnimatorController::FindClip(std::string_view name) const {
  return IndexOf(clips, name);
}

}  // namespace engine
