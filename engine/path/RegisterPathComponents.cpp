/*
 * Registers the three path components with the global component registry, each under a string name
 * with its editable fields. Every field pairs a name with a pointer to the public member that
 * holds its value, plus a short description. The names are separate strings, so renaming a member
 * in C++ leaves the registered name as it was.
 */
#include "engine/path/RegisterPathComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/path/PathRibbon.h"

namespace engine {

void RegisterPathComponents() {
  ComponentRegistry::Global()
      .Register<Path>("Path")
      .Field("points", &Path::points, "points of the path, local to the object")
      .Field("closed", &Path::closed, "runs from the last point back to the first")
      .Field("smooth", &Path::smooth, "a smooth curve through the points; straight lines if false")
      .Field("useChildren", &Path::useChildren, "the children's positions are the points");
  // The distance field is also running state: it holds the starting value first and the travelled
  // distance afterwards.
  ComponentRegistry::Global()
      .Register<PathFollower>("PathFollower")
      .Field("path", &PathFollower::path, "the path to follow")
      .Field("speed", &PathFollower::speed, "world units per second of game time")
      .Field("distance", &PathFollower::distance, "distance travelled; where it starts")
      .Field("offset", &PathFollower::offset, "distance ahead of the travelled distance")
      .Field("lateralOffset", &PathFollower::lateralOffset, "sideways, right of travel")
      .Field("rotateToPath", &PathFollower::rotateToPath, "turns to face along the path");
  // The strip is built from these values at start, so later changes show only after
  // PathRibbon::Rebuild.
  ComponentRegistry::Global()
      .Register<PathRibbon>("PathRibbon")
      .Field("path", &PathRibbon::path, "the path the strip follows")
      .Field("width", &PathRibbon::width, "world units across")
      .Field("lift", &PathRibbon::lift, "raised this far above the path")
      .Field("tileLength", &PathRibbon::tileLength, "world units along one texture repeat")
      .Field("spacing", &PathRibbon::spacing, "world units between cross-sections");
}

}  // namespace engine
