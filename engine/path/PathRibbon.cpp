/*
 * Turns a path into a flat textured strip mesh. Build samples the spline at evenly spaced
 * distances, places a left and a right vertex at each, and joins neighbouring pairs with two
 * triangles. Sampling happens in world space, and the results are converted to the space of the
 * given component.
 */
#include "engine/path/PathRibbon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/path/Path.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void PathRibbon::OnStart() {
  Rebuild();
}

void PathRibbon::Rebuild() {
  auto* filter = GetComponent<MeshFilter>();
  // Returning here leaves the filter's current mesh in place.
  if (!path || !filter) return;
  filter->SetMesh(Build(*path, *this));
}

std::shared_ptr<Mesh> PathRibbon::Build(const Path& source, const Component& space) const {
  const PathSpline& spline = source.spline();
  const float length = spline.length();
  // Rounding up keeps sections no further apart than the spacing: length 10 at spacing 3 gives 4
  // sections of 2.5. The 0.01 floor prevents division by zero.
  const int sections = std::max(1, static_cast<int>(std::ceil(length / std::max(spacing, 0.01f))));
  const Transform& frame = space.transform();
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "path ribbon";
  const float half = width * 0.5f;
  const Vec3 up = frame.InverseTransformDirection(Vec3::Up()).Normalized();
  for (int i = 0; i <= sections; ++i) {
    const float distance = length * static_cast<float>(i) / static_cast<float>(sections);
    const Vec3 centre = spline.PointAt(distance) + Vec3::Up() * lift;
    const Vec3 side = spline.NormalAt(distance) * half;
    const float v = tileLength > 0 ? distance / tileLength : 0;
    mesh->positions.push_back(frame.InverseTransformPoint(centre - side));
    mesh->positions.push_back(frame.InverseTransformPoint(centre + side));
    mesh->normals.insert(mesh->normals.end(), {up, up});
    mesh->uvs.insert(mesh->uvs.end(), {Vec2{0, v}, Vec2{1, v}});
    if (i == 0) continue;
    const auto left = static_cast<uint32_t>(2 * i);
    // Section 1 adds triangles 0, 2, 1 and 1, 2, 3.
    mesh->indices.insert(mesh->indices.end(), {left - 2, left, left - 1, left - 1, left, left + 1});
  }
  return mesh;
}

}  // namespace engine
