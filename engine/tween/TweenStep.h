#pragma once

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class FieldReader;
class Object;
struct TweenProperty;

// One authored track of a named animation: a registered property of an object changed over
// time. In scene data:
//   { "property": "localScale", "to": [1.2, 1.2, 1], "duration": 0.3, "delay": 0.1,
//     "ease": "OutBack", "loops": 2, "loopType": "Yoyo", "from": [1, 1, 1],
//     "relative": false, "target": { "ref": 4 } }
// Only "property" and "to" are required; the target defaults to the animation's own object,
// and the start to the property's value when the animation first plays.
struct TweenStep {
  std::string property;
  Ref<Object> target;
  Vec4 from;
  Vec4 to;
  bool hasFrom = false;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;

  // Checks the property name and reads its values in the property's shape.
  friend void ReadField(FieldReader& reader, TweenStep& step);
  friend void RemapField(TweenStep& step, const CloneMap& clones);
};

}  // namespace engine
