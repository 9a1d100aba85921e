#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Vec4.h"

namespace engine {

// One animated property of a clip: an object found by its path below the animator's object
// ("" for the object itself), a registered tween property or the active flag, and a curve per
// component of the value.
struct ClipTrack {
  std::string path;
  std::string property;
  bool activeFlag = false;
  std::vector<Curve> curves;

  Vec4 Sample(float time) const;
  bool SameBinding(const ClipTrack& other) const {
    return path == other.path && property == other.property;
  }
};

// Keyframed tracks played over `length` seconds, once or looping.
struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;

  // The clip's own time after `played` seconds: wrapped when looping, held at the end otherwise.
  float ClipTime(double played) const;
};

}  // namespace engine
