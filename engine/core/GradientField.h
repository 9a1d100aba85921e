#pragma once

#include "engine/core/FieldValue.h"
#include "engine/math/Gradient.h"

namespace engine {

// A gradient authored as its colour and alpha keys, each list in any order and either one may
// be left out (white, opaque):
//   "colorOverRatio": { "colorKeys": [ { "color": "#FFF8EC", "time": 0 },
//                                      { "color": "#C9C2D6", "time": 1 } ],
//                       "alphaKeys": [ { "alpha": 0.8, "time": 0 }, { "alpha": 0, "time": 1 } ] }
// Include this header where a component with a Gradient field is registered.
void ReadField(FieldReader& reader, Gradient& gradient);

}  // namespace engine
