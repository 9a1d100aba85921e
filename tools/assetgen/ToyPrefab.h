#pragma once

#include <string>

#include "QMesh.h"
#include "ToyModel.h"

namespace assetgen {

// What the build makes of a toy model: a prefab, `prefabs/<model>.json`, with the model's root
// (and its Animator when it names a controller) and one object per part, each shaped one with a
// MeshFilter and a lit MeshRenderer in its colour; and for each extruded part a mesh,
// `meshes/<model>_<part>.qmesh`. Solids are the engine's sized primitives ("capsule W H D"), so
// no part is scaled and children never stretch.
class ToyPrefab {
 public:
  // The prefab file's text.
  static std::string Text(const ToyModel& model);
  static std::string MeshName(const ToyModel& model, const ToyPart& part);
  // Front face at z = -depth/2; texture coordinates span the outline's bounds.
  static QMesh Extrusion(const ToyModel& model, const ToyPart& part);
};

}  // namespace assetgen
