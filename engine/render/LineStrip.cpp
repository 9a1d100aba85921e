#include "engine/render/LineStrip.h"

#include <algorithm>

namespace engine {
namespace {

Vec3 Across(const Vec3& direction, const Vec3& view) {
  const Vec3 side = Vec3::Cross(direction, view);
  return side.SqrMagnitude() < 1e-12f ? Vec3::Cross(Vec3::Up(), view).Normalized()
                                      : side.Normalized();
}

// Half the ribbon's width at a point, towards one side. At a bend it lies along the mitre,
// lengthened so both segments keep their full width (up to twice, so sharp turns stay tidy).
Vec3 SideAt(std::span<const Vec3> points, size_t i, const Vec3& view, float halfWidth) {
  const Vec3 in = i > 0 ? (points[i] - points[i - 1]).Normalized() : Vec3{};
  const Vec3 out = i + 1 < points.size() ? (points[i + 1] - points[i]).Normalized() : Vec3{};
  const Vec3 mitre = Across(in + out, view);
  const Vec3 segment = Across(i > 0 ? in : out, view);
  const float squareness = std::max(0.5f, Vec3::Dot(mitre, segment));
  return mitre * (halfWidth / squareness);
}

}  // namespace

void LineStrip::Build(std::span<const Vec3> points, const Vec3& viewDirection,
                      const std::function<float(float)>& widthAt,
                      const std::function<Color(float)>& colorAt, std::vector<Vertex>& vertices,
                      std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  if (points.size() < 2) return;
  const float last = static_cast<float>(points.size() - 1);
  for (size_t i = 0; i < points.size(); ++i) {
    const float t = static_cast<float>(i) / last;
    const Vec3 half = SideAt(points, i, viewDirection, widthAt(t) * 0.5f);
    const Color32 color = colorAt(t).ToColor32();
    vertices.push_back({points[i] - half, {t, 0}, color});
    vertices.push_back({points[i] + half, {t, 1}, color});
  }
  for (uint32_t i = 0; i + 1 < points.size(); ++i) {
    const uint32_t a = 2 * i;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace engine
