/*
 * Reads a curve as a list of keyframes and replaces the old curve with one built from them.
 */
#include "engine/core/CurveField.h"

#include <utility>
#include <vector>

namespace engine {

void ReadField(FieldReader& reader, Curve& curve) {
  std::vector<Curve::Keyframe> keys;
  ReadValue(reader, keys);
  curve = Curve(std::move(keys));
}

}  // namespace engine
