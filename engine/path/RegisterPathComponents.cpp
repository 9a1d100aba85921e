/*
 * Describes the path components to the global registry by pairing a text name with a member
 * pointer and a help text for each field. The names are plain strings, separate from the C++
 * identifiers, so renaming a member leaves its registered name as it was.
 */
#include "engine/path/RegisterPathComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"

namespace engine {

void RegisterPathComponents() {
  // Only the authored fields are listed; the built spline is derived from them and needs no entry.
  ComponentRegistry::Global()
      .Register<Path>("Path")
      .Field("points", &Path::points, "points of the path, local to the object")
      .Field("closed", &Path::closed, "runs from the last point back to the first")
      .Field("smooth", &Path::smooth, "a smooth curve through the points; straight lines if false")
      .Field("useChildren", &Path::useChildren, "the children's positions are the points");
  ComponentRegistry::Global()
      .Register<PathFollower>("PathFollower")
      .Field("path", &PathFollower::path, "the path to follow")
      .Field("speed", &PathFollower::speed, "world units per second of game time")
      .Field("distance", &PathFollower::distance, "distance travelled; where it starts")
      .Field("offset", &PathFollower::offset, "distance ahead of the travelled distance")
      .Field("lateralOffset", &PathFollower::lateralOffset, "sideways, right of travel")
      .Field("rotateToPath", &PathFollower::rotateToPath, "turns to face along the path");
}

}  // namespace engine
