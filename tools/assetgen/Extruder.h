#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QMesh.h"
#include "Vec2.h"

namespace assetgen {

// Extrudes a flat outline (a letter, a toy's wing) into a solid. Left-handed: x right, y up, z
// away from a camera at negative z. The front face lies at z = -depth/2 facing -z, the back face
// at +depth/2 facing +z, and the side walls have one flat normal per edge. Each triangle (a, b, c)
// is counter-clockwise seen from outside, that is cross(b - a, c - a) points against its outward
// normal in this frame. Every face takes the texture coordinate `toUv` gives its (x, y).
class Extruder {
 public:
  using UvMapping = std::function<Vec2(Vec2)>;

  static QMesh Build(std::string name, const std::vector<Contour>& contours, double depth,
                     const UvMapping& toUv);
};

}  // namespace assetgen
