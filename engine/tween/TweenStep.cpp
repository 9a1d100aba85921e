/*
 * Reads a tween step from scene data and remaps its object reference for clones. ReadField looks
 * up the named property first, because its kind decides how "to" and "from" are read, then goes
 * through the members present; absent ones keep their defaults.
 */
#include "engine/tween/TweenStep.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/FieldValue.h"
#include "engine/tween/TweenProperties.h"

namespace engine {
namespace {

// A name's index is cast to LoopType, so this order must match the enum's values.
constexpr std::array<std::string_view, 3> kLoopTypes = {"Restart", "Yoyo", "Incremental"};

// Matching ignores case, so "yoyo" gives index 1. An empty name leaves the type as it was.
void ReadLoopType(FieldReader& reader, LoopType& type) {
  std::string name;
  reader.Read(name);
  for (size_t i = 0; i < kLoopTypes.size(); ++i) {
    if (strcasecmp(name.c_str(), std::string(kLoopTypes[i]).c_str()) == 0) {
      type = static_cast<LoopType>(i);
      return;
    }
  }
  if (!name.empty()) reader.Fail("unknown loop type '" + name + "' (Restart, Yoyo, Incremental)");
}

}  // namespace

void ReadField(FieldReader& reader, TweenStep& step) {
  const std::vector<std::string> members = reader.MemberNames();
  auto has = [&](std::string_view name) {
    return std::find(members.begin(), members.end(), name) != members.end();
  };
  if (!has("property")) {
    reader.Fail("a tween step needs a \"property\"");
    return;
  }
  reader.Member("property").Read(step.property);
  const TweenProperty* property = TweenProperties::Global().Find(step.property);
  if (!property) {
    reader.Member("property")
        .Fail("unknown tween property '" + step.property +
              "' (known: " + TweenProperties::Global().names() + ")");
    return;
  }
  if (!has("to")) reader.Fail("a tween step needs a \"to\" value");
  for (const std::string& name : members) {
    FieldReader& member = reader.Member(name);
    if (name == "property") continue;
    if (name == "to") {
      ReadTweenValue(member, property->kind, step.to);
    } else if (name == "from") {
      ReadTweenValue(member, property->kind, step.from);
      // The value alone cannot show whether a start was authored, so the flag records it.
      step.hasFrom = true;
    } else if (name == "target") {
      ReadValue(member, step.target);
    } else if (name == "duration") {
      member.Read(step.duration);
    } else if (name == "delay") {
      member.Read(step.delay);
    } else if (name == "ease") {
      ReadField(member, step.ease);
    } else if (name == "loops") {
      member.Read(step.loops);
    } else if (name == "loopType") {
      ReadLoopType(member, step.loopType);
    } else if (name == "relative") {
      member.Read(step.relative);
    } else {
      // Reports a misspelt name, which would otherwise just leave a default in place.
      member.Fail("unknown field");
    }
  }
}

void RemapField(TweenStep& step, const CloneMap& clones) {
  // The target is the step's only reference to an object; the other fields are plain values.
  RemapValue(step.target, clones);
}

}  // namespace engine
