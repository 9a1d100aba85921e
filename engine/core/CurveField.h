#pragma once

#include "engine/core/FieldValue.h"
#include "engine/math/Curve.h"

namespace engine {

// A curve authored as its keys, in any order:
//   "spinCurve": [ { "time": 0, "value": 0, "outTangent": 2 }, { "time": 1, "value": 1 } ]
// Include this header where a component with a Curve field is registered.
void ReadField(FieldReader& reader, Curve& curve);

}  // namespace engine
