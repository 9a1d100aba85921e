/*
 * Keeps a world-space spline in step with the authored data by checking on demand, not by being
 * notified. Each query goes through spline(), which compares the current inputs with the record in
 * built_ and rebuilds only when they differ.
 */
#include "engine/path/Path.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

bool Path::UpToDate() const {
  if (!everBuilt_ || built_.version != transform().version() || built_.closed != closed ||
      built_.smooth != smooth || built_.useChildren != useChildren)
    return false;
  // Vec3 equality ignores differences under 1e-5, so a tinier edit keeps the old spline. The
  // comparison is with the points last built from, so small edits still add up to a rebuild.
  if (!useChildren) return built_.points == points;
  const std::vector<Transform*>& children = transform().children();
  if (children.size() != built_.children.size()) return false;
  // Comparing the pointers in order catches children that were swapped or replaced, even when the
  // count is the same.
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] != built_.children[i] || children[i]->version() != built_.childVersions[i])
      return false;
  }
  return true;
}

void Path::Rebuild() const {
  built_ = Source{transform().version(), {}, {}, {}, closed, smooth, useChildren};
  std::vector<Vec3> world;
  if (useChildren) {
    for (const Transform* child : transform().children()) {
      built_.children.push_back(child);
      built_.childVersions.push_back(child->version());
      world.push_back(child->position());
    }
  } else {
    built_.points = points;
    for (const Vec3& local : points) world.push_back(transform().TransformPoint(local));
  }
  spline_ = PathSpline(std::move(world), closed, smooth ? PathShape::Smooth : PathShape::Linear);
  everBuilt_ = true;
}

const PathSpline& Path::spline() const {
  if (!UpToDate()) Rebuild();
  return spline_;
}

}  // namespace engine
