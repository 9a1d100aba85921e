#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Mesh;
class Path;

// A flat strip laid along a path, facing up: a road, a river, a running track. It fills its
// object's MeshFilter when it starts (and on Rebuild), in the object's own space. Texture
// coordinates run across the strip in u (0 on the left of travel, 1 on the right) and along it
// in v, one unit every `tileLength` world units, so a repeating texture tiles along the path.
class PathRibbon : public Component {
 public:
  Ref<Path> path;
  // World units across.
  float width = 4;
  // Raised above the path's points, so it can lie on top of another strip.
  float lift = 0;
  // World units along the path that one repeat of the texture covers.
  float tileLength = 4;
  // World units between cross-sections; the ends of a closed path meet exactly.
  float spacing = 1;

  void OnStart() override;
  // Builds the strip from the path as it is now; none without a path or a MeshFilter.
  void Rebuild();

  // The strip for a path as seen from `space` (world to the strip object's own space).
  std::shared_ptr<Mesh> Build(const Path& source, const Component& space) const;
};

}  // namespace engine
