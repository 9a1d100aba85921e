#pragma once

#include <string>
#include <vector>

#include "LetterFrame.h"
#include "QMesh.h"
#include "Vec2.h"

namespace assetgen {

// Extrudes a flat letter into a solid. Left-handed: x right, y up, z away from a camera at
// negative z. The front face lies at z = -depth/2 facing -z, the back face at +depth/2 facing +z,
// and the side walls have one flat normal per edge. Each triangle (a, b, c) is counter-clockwise
// seen from outside, that is cross(b - a, c - a) points against its outward normal in this frame.
// Texture coordinates are the trace texture's at the same (x, y), on every face.
class LetterMeshBuilder {
 public:
  static QMesh Build(std::string name, const std::vector<Contour>& letterContours,
                     const LetterFrame& frame, double depth);
};

}  // namespace assetgen
