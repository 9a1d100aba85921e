#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/path/PathSpline.h"

namespace engine {

// A path in the scene, through authored points local to its object (or through its children,
// in order), measured in world units. Every query answers in world space; the path follows its
// object and its points as they move or change.
class Path : public Component {
 public:
  // Local to the object; unused when useChildren is set.
  std::vector<Vec3> points;
  bool closed = true;
  // Catmull-Rom through the points; straight lines when false.
  bool smooth = true;
  // The children's positions are the points.
  bool useChildren = false;

  float length() const { return spline().length(); }
  float WrapDistance(float distance) const { return spline().WrapDistance(distance); }
  Vec3 PointAt(float distance) const { return spline().PointAt(distance); }
  Vec3 DirectionAt(float distance) const { return spline().DirectionAt(distance); }
  // Sideways, to the right of travel as seen from above.
  Vec3 NormalAt(float distance) const { return spline().NormalAt(distance); }
  Quat RotationAt(float distance) const { return spline().RotationAt(distance); }
  float ClosestDistance(const Vec3& worldPoint) const {
    return spline().ClosestDistance(worldPoint);
  }

  // The path in world space, rebuilt when the object, its children or the fields changed.
  const PathSpline& spline() const;

 private:
  // What the built spline was made from.
  struct Source {
    uint64_t version = 0;
    std::vector<Vec3> points;
    std::vector<const Transform*> children;
    std::vector<uint64_t> childVersions;
    bool closed = true;
    bool smooth = true;
    bool useChildren = false;
  };

  bool UpToDate() const;
  void Rebuild() const;

  mutable Source built_;
  mutable PathSpline spline_;
  mutable bool everBuilt_ = false;
};

}  // namespace engine
