#pragma once

// The generator writes letter meshes with the engine's own reader and writer, so the two can
// never disagree about the format.
#include "engine/render/QMesh.h"

namespace assetgen {

using engine::QMesh;
using engine::QMeshError;
using engine::QMeshVertex;

}  // namespace assetgen
