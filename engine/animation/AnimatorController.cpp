/*
 * Turns the JSON text of an animator controller into lists of parameters, clips, states and
 * transitions that refer to one another by index. Parse checks the syntax and hands the root to
 * Reader, which fills the lists in dependency order, so names can be resolved as they are read. A
 * faulty entry that Reader recognises is logged with its place and dropped or given a fallback,
 * and reading goes on. A value of the wrong JSON kind that it does not test for throws instead,
 * and Parse then returns null for the whole controller.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenProperties.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Linear search by exact name. With duplicate names the first wins, so later ones cannot be
// reached by name. The result stays valid as long as entries are only appended.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Reads one file, reporting every problem with its place.
class Reader {
 public:
  explicit Reader(std::string label) : label_(std::move(label)) {}

  void Error(const std::string& place, const std::string& message) const {
    Log::Error(label_ + ": " + place + ": " + message);
  }

  // Clips come before states, and parameters and states before transitions, because each of these
  // steps looks up names in the lists filled earlier. A missing section counts as empty.
  void Read(const Json& root, AnimatorController& controller) {
    ReadParameters(root.value("parameters", Json::array()), controller);
    ReadClips(root.value("clips", Json::object()), controller);
    ReadStates(root.value("states", Json::array()), controller);
    if (root.contains("default")) {
      const int state = root["default"].is_string()
                            ? controller.FindState(root["default"].get<std::string>())
                            : -1;
      if (state < 0) Error("default", "expected the name of a state");
      // An unknown default falls back to the first state. The index may be 0 with no states at
      // all, so users must check that the list is not empty.
      controller.defaultState = std::max(0, state);
    }
    ReadTransitions(root.value("transitions", Json::array()), controller);
  }

 private:
  // Dropped entries take no index, so positions in controller.parameters can differ from those in
  // the file, while error messages use the file's.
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
      // A parameter without a type is a trigger. "default" is read for bools and floats and
      // ignored for triggers.
      const std::string type = entry.value("type", std::string("trigger"));
      if (type == "bool") {
        parameter.type = AnimatorParameterType::Bool;
        parameter.defaultValue = entry.value("default", false) ? 1.0f : 0.0f;
      } else if (type == "float") {
        parameter.type = AnimatorParameterType::Float;
        parameter.defaultValue = entry.value("default", 0.0f);
      } else if (type != "trigger") {
        Error(place + ".type", "unknown parameter type '" + type + "'");
        continue;
      }
      controller.parameters.push_back(std::move(parameter));
    }
  }

  // A bad track is left out but its clip is kept, so states that name the clip still find it.
  void ReadClips(const Json& clips, AnimatorController& controller) {
    for (const auto& [name, entry] : clips.items()) {
      AnimationClip clip;
      clip.name = name;
      clip.loop = entry.value("loop", false);
      const Json tracks = entry.value("tracks", Json::array());
      for (size_t i = 0; i < tracks.size(); ++i) {
        ClipTrack track;
        if (ReadTrack(tracks[i], "clips." + name + ".tracks[" + std::to_string(i) + "]", track)) {
          // The length defaults to the latest last key among the tracks: with tracks ending at 0.8
          // and 1.2 seconds it is 1.2. An authored "length" replaces it, whether shorter or
          // longer.
          for (const Curve& curve : track.curves) {
            if (!curve.keys().empty())
              clip.length = std::max(clip.length, curve.keys().back().time);
          }
          clip.tracks.push_back(std::move(track));
        }
      }
      clip.length = entry.value("length", clip.length);
      controller.clips.push_back(std::move(clip));
    }
  }

  // Fills the track with one curve per component of its property. One bad key rejects the whole
  // track, and the caller then discards what was filled so far.
  bool ReadTrack(const Json& entry, const std::string& place, ClipTrack& track) {
    track.path = entry.value("path", std::string());
    track.property = entry.value("property", std::string());
    track.activeFlag = track.property == "active";
    // The active flag is stored as a single 0 or 1, so it needs one curve and no registered
    // property.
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
    // Flags are stepped whatever the file says, because a value between off and on has no meaning
    // for them.
    const std::string interpolation =
        track.activeFlag ? "step" : entry.value("interpolation", std::string("linear"));
    if (interpolation != "linear" && interpolation != "smooth" && interpolation != "step") {
      Error(place + ".interpolation", "expected \"linear\", \"smooth\" or \"step\"");
      return false;
    }
    std::vector<float> times;
    // Values are gathered by component, not by key: two keys of a Vec3 give three lists of two
    // numbers, each sharing the same times.
    std::vector<std::vector<float>> values(size);
    const Json keys = entry.value("keys", Json::array());
    for (size_t k = 0; k < keys.size(); ++k) {
      const std::string keyPlace = place + ".keys[" + std::to_string(k) + "]";
      // The last component starts at 1, so a four-part value written with three numbers, such as a
      // colour without alpha, ends in 1.
      float value[4] = {0, 0, 0, 1};
      // The object test must come first, since value() throws on anything else and would cost the
      // whole controller. A missing "value" is passed on as null, which ReadValue refuses.
      if (!keys[k].is_object() || !keys[k].contains("time") || !keys[k]["time"].is_number() ||
          !ReadValue(keys[k].value("value", Json()), size, track.activeFlag, value)) {
        Error(keyPlace, "expected { \"time\": seconds, \"value\": " +
                            std::string(track.activeFlag ? "true or false" : "a value") + " }");
        return false;
      }
      times.push_back(keys[k]["time"].get<float>());
      for (int c = 0; c < size; ++c) values[c].push_back(value[c]);
    }
    // Without this check the track would have curves with no keys to sample.
    if (times.empty()) {
      Error(place + ".keys", "a track needs at least one key");
      return false;
    }
    for (int c = 0; c < size; ++c)
      track.curves.push_back(MakeCurve(times, values[c], interpolation));
    return true;
  }

  // Returns false for a value of the wrong shape, possibly after writing part of out, so callers
  // must not use out then. Components that are left out keep what the caller put there.
  static bool ReadValue(const Json& value, int size, bool flag, float* out) {
    if (flag) {
      if (!value.is_boolean()) return false;
      out[0] = value.get<bool>() ? 1.0f : 0.0f;
      return true;
    }
    if (size == 1) {
      if (!value.is_number()) return false;
      out[0] = value.get<float>();
      return true;
    }
    // Four-part values may also be a hex colour string; smaller ones must be numbers.
    if (size == 4 && value.is_string()) {
      const auto color = Color::FromHex(value.get<std::string>());
      if (!color) return false;
      const float channels[4] = {color->r, color->g, color->b, color->a};
      std::copy(channels, channels + 4, out);
      return true;
    }
    // Four-part values may leave out the last number; a Vec2 or Vec3 needs its exact count.
    const size_t least = size == 4 ? 3 : static_cast<size_t>(size);
    if (!value.is_array() || value.size() < least || value.size() > static_cast<size_t>(size))
      return false;
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return false;
      out[i] = value[i].get<float>();
    }
    return true;
  }

  // Builds one component's curve by choosing tangents from the slopes of the neighbouring
  // segments. For keys (0, 0), (1, 10) and (3, 10) the slopes are 10 and 0: the middle key gets 10
  // in and 0 out when linear, and 5 for both when smooth.
  static Curve MakeCurve(const std::vector<float>& times, const std::vector<float>& values,
                         const std::string& interpolation) {
    const size_t n = times.size();
    auto slope = [&](size_t a, size_t b) {
      const float dt = times[b] - times[a];
      // Two keys at the same time give a slope of 0 instead of a division by zero.
      return dt > 0 ? (values[b] - values[a]) / dt : 0.0f;
    };
    std::vector<Curve::Keyframe> keys(n);
    for (size_t i = 0; i < n; ++i) {
      keys[i].time = times[i];
      keys[i].value = values[i];
      // An end key has one neighbour and uses that segment's slope on both sides; a lone key gets
      // 0.
      const float before = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0);
      const float after = i + 1 < n ? slope(i, i + 1) : before;
      if (interpolation == "step") {
        // The infinite outgoing tangent marks a step; the incoming one keeps its default.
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

  // The clip is optional, and a state without one has nothing to sample.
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
      state.speed = entry.value("speed", 1.0f);
      if (entry.contains("clip")) {
        state.clip =
            entry["clip"].is_string() ? controller.FindClip(entry["clip"].get<std::string>()) : -1;
        // The state is kept with clip -1, so transitions and the default that name it still
        // resolve.
        if (state.clip < 0) Error(place + ".clip", "no clip of that name in \"clips\"");
      }
      controller.states.push_back(std::move(state));
    }
  }

  // A transition missing "from" starts from any state. That word is reserved here: a state named
  // "any" cannot be given as the source.
  void ReadTransitions(const Json& list, AnimatorController& controller) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = "transitions[" + std::to_string(i) + "]";
      const Json& entry = list[i];
      AnimatorTransition transition;
      const std::string from = entry.value("from", std::string("any"));
      transition.from = from == "any" ? AnimatorTransition::kAnyState : controller.FindState(from);
      transition.to = controller.FindState(entry.value("to", std::string()));
      // "any" is recognised by its text, so the sign of kAnyState does not matter to this test.
      if (transition.to < 0 || (from != "any" && transition.from < 0)) {
        Error(place, "\"from\" and \"to\" must name states (\"from\" may be \"any\")");
        continue;
      }
      // Left empty when absent, which means no exit time is tested; that is different from an exit
      // time of 0.
      if (entry.contains("exitTime")) transition.exitTime = entry.value("exitTime", 1.0f);
      // A negative duration becomes 0, which is an immediate cut.
      transition.duration = std::max(0.0f, entry.value("duration", 0.0f));
      // One bad condition drops the transition, because without that condition it would fire more
      // readily than authored.
      if (ReadConditions(entry.value("conditions", Json::array()), place, controller,
                         transition.conditions))
        controller.transitions.push_back(std::move(transition));
    }
  }

  // The parameter's type decides which keys are read. Conditions must hold together, so a range
  // takes two on the same parameter, such as greater 0.1 and less 0.5.
  bool ReadConditions(const Json& list, const std::string& place,
                      const AnimatorController& controller,
                      std::vector<AnimatorCondition>& conditions) {
    using Test = AnimatorCondition::Test;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = place + ".conditions[" + std::to_string(i) + "]";
      const std::string name = list[i].value("parameter", std::string());
      AnimatorCondition condition;
      condition.parameter = controller.FindParameter(name);
      if (condition.parameter < 0) {
        Error(where, "unknown parameter '" + name + "'");
        return false;
      }
      switch (controller.parameters[condition.parameter].type) {
        // A trigger has no options, so the condition keeps its default test.
        case AnimatorParameterType::Trigger:
          break;
        case AnimatorParameterType::Bool:
          condition.test = list[i].value("equals", true) ? Test::IsSet : Test::IsClear;
          break;
        case AnimatorParameterType::Float:
          // "greater" wins when both are given, and "less" is then ignored.
          if (list[i].contains("greater")) {
            condition.test = Test::Greater;
            condition.threshold = list[i].value("greater", 0.0f);
          } else if (list[i].contains("less")) {
            condition.test = Test::Less;
            condition.threshold = list[i].value("less", 0.0f);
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

// Null means that the text is not JSON, is not an object or holds a value of the wrong kind. A
// result that is not null may still lack entries that were logged and dropped.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& label) {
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
  // The lists are filled in a local object, so an exception halfway discards them and no partly
  // read controller gets out.
  try {
    Reader(label).Read(root, *controller);
  } catch (const Json::exception& error) {
    Log::Error(label + ": a value of the wrong kind: " + error.what());
    return nullptr;
  }
  return controller;
}

// This and the two lookups below return -1 for an unknown name, which callers must test before
// indexing.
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
