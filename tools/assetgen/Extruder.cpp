/*
 * Turns flat contours into a closed solid with two caps and a wall along each outline edge. The
 * contours are triangulated once, and caps and walls are built from that one result, so their
 * edges meet at the same positions. Everything is appended to one mesh through a small writer,
 * which returns the vertex numbers that the faces then use.
 */
#include "Extruder.h"

#include <cmath>

#include "Triangulator.h"

namespace assetgen {
namespace {

class MeshWriter {
 public:
  // Both arguments are kept by reference, so they must outlive the writer.
  MeshWriter(QMesh& mesh, const Extruder::UvMapping& toUv) : mesh_(mesh), toUv_(toUv) {}

  // Adds a new vertex on every call and never merges: caps and walls meet at the same positions
  // but need different normals there.
  std::uint32_t Vertex(Vec2 p, double z, std::array<float, 3> normal) {
    const Vec2 uv = toUv_(p);
    mesh_.vertices.push_back(
        {{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(z)},
         normal,
         {static_cast<float>(uv.x), static_cast<float>(uv.y)}});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
  }
  void Face(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

 private:
  QMesh& mesh_;
  const Extruder::UvMapping& toUv_;
};

void AddCap(MeshWriter& writer, const Triangulation& shape, double z, bool front) {
  const std::array<float, 3> normal{0.0f, 0.0f, front ? -1.0f : 1.0f};
  std::vector<std::uint32_t> ids;
  ids.reserve(shape.points.size());
  for (Vec2 p : shape.points) ids.push_back(writer.Vertex(p, z, normal));
  for (const Triangle& t : shape.triangles) {
    // The triangulation is counter-clockwise in x-y, which is what the front camera sees.
    if (front) {
      writer.Face(ids[t[0]], ids[t[1]], ids[t[2]]);
    } else {
      // Swapping two corners reverses the winding, since this cap is seen from the opposite side.
      writer.Face(ids[t[0]], ids[t[2]], ids[t[1]]);
    }
  }
}

// Loops keep the filled side on their left, so the right-hand normal of each edge points out.
void AddWalls(MeshWriter& writer, const Triangulation& shape, double halfDepth) {
  for (const auto& loop : shape.loops) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const Vec2 p = shape.points[loop[i]];
      // The modulo joins the last point back to the first, closing the loop.
      const Vec2 q = shape.points[loop[(i + 1) % loop.size()]];
      const double length = std::hypot(q.x - p.x, q.y - p.y);
      // For an edge from (0,0) to (1,0) the filled side is above, and this gives (0,-1), pointing
      // down and out. Neighbouring points must differ, as the length is the divisor.
      const std::array<float, 3> normal{static_cast<float>((q.y - p.y) / length),
                                        static_cast<float>(-(q.x - p.x) / length), 0.0f};
      const std::uint32_t a = writer.Vertex(p, -halfDepth, normal);
      const std::uint32_t b = writer.Vertex(q, -halfDepth, normal);
      const std::uint32_t c = writer.Vertex(q, halfDepth, normal);
      const std::uint32_t d = writer.Vertex(p, halfDepth, normal);
      // Two triangles share the diagonal a-c; their corner order gives the winding the header
      // describes.
      writer.Face(a, c, b);
      writer.Face(a, d, c);
    }
  }
}

}  // namespace

QMesh Extruder::Build(std::string name, const std::vector<Contour>& contours, double depth,
                      const UvMapping& toUv) {
  const Triangulation shape = Triangulator::Run(contours);
  QMesh mesh;
  mesh.name = std::move(name);
  MeshWriter writer(mesh, toUv);
  AddCap(writer, shape, -depth / 2, true);
  AddCap(writer, shape, depth / 2, false);
  AddWalls(writer, shape, depth / 2);
  return mesh;
}

}  // namespace assetgen
