#include "engine/physics3d/ShapeContacts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A box face wins over the triangle's own face, and an edge pair over both, only when it
// separates the shapes by this much more. Mesh contacts then push along the surface, and a
// box slides over the seam between two flat triangles without catching on it.
constexpr float kBoxFaceTolerance = 1e-3f;
constexpr float kEdgeTolerance = 5e-3f;

// Squared distance under which two kept contacts count as one point.
constexpr float kSamePoint = 1e-6f;

// Clipped faces: a quad cut by three planes, or a triangle by four, has at most seven corners.
struct Polygon {
  std::array<Vec3, 8> points;
  int count = 0;

  void Add(const Vec3& point) {
    if (count < static_cast<int>(points.size())) points[count++] = point;
  }
};

enum class Feature { TriangleFace, BoxFace, Edges };

// A separating-axis candidate: the unit direction points from the triangle towards the box.
struct Axis {
  Vec3 direction;
  float separation = 0;
  Feature feature = Feature::TriangleFace;
  int boxAxis = 0;
  int edge = 0;
};

float Along(const Vec3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vec3 UnitAxis(int axis) {
  return {axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f};
}

Vec3 OnAxes(int first, float a, int second, float b, int third, float c) {
  Vec3 v;
  float* components[] = {&v.x, &v.y, &v.z};
  *components[first] = a;
  *components[second] = b;
  *components[third] = c;
  return v;
}

const Vec3& Corner(const Triangle& triangle, int index) {
  return index == 0 ? triangle.a : index == 1 ? triangle.b : triangle.c;
}

// The unnormalised face normal of a triangle with a real area; false for slivers, which have
// no face to push along.
bool FaceNormal(const Triangle& triangle, Vec3& normal) {
  const Vec3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a;
  normal = Vec3::Cross(ab, ac);
  return normal.SqrMagnitude() > 1e-8f * ab.SqrMagnitude() * ac.SqrMagnitude();
}

// How far apart box and triangle are along the unit axis, which is turned to point from the
// triangle towards the box.
float SeparationAlong(const Vec3& half, const Triangle& triangle, Vec3& axis) {
  const float radius =
      half.x * std::fabs(axis.x) + half.y * std::fabs(axis.y) + half.z * std::fabs(axis.z);
  const float pa = Vec3::Dot(triangle.a, axis), pb = Vec3::Dot(triangle.b, axis),
              pc = Vec3::Dot(triangle.c, axis);
  const float boxAbove = -radius - std::max({pa, pb, pc});
  const float boxBelow = std::min({pa, pb, pc}) - radius;
  if (boxBelow > boxAbove) {
    axis = -axis;
    return boxBelow;
  }
  return boxAbove;
}

// Keeps the part of the polygon where Dot(normal, p) <= offset.
Polygon ClipBelow(const Polygon& polygon, const Vec3& normal, float offset) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec3& p = polygon.points[i];
    const Vec3& q = polygon.points[(i + 1) % polygon.count];
    const float dp = Vec3::Dot(normal, p) - offset, dq = Vec3::Dot(normal, q) - offset;
    if (dp <= 0) kept.Add(p);
    if ((dp <= 0) != (dq <= 0)) kept.Add(p + (q - p) * (dp / (dp - dq)));
  }
  return kept;
}

// The point of segment pq nearest to segment ab (Ericson, Real-Time Collision Detection 5.1.9).
Vec3 NearestOnSecondSegment(const Vec3& a, const Vec3& b, const Vec3& p, const Vec3& q) {
  const Vec3 d1 = b - a, d2 = q - p, r = a - p;
  const float lengthA = Vec3::Dot(d1, d1), lengthB = Vec3::Dot(d2, d2);
  const float f = Vec3::Dot(d2, r);
  if (lengthB <= 1e-12f) return p;
  if (lengthA <= 1e-12f) return p + d2 * std::clamp(f / lengthB, 0.0f, 1.0f);
  const float c = Vec3::Dot(d1, r), along = Vec3::Dot(d1, d2);
  const float denominator = lengthA * lengthB - along * along;
  const float s =
      denominator > 0 ? std::clamp((along * f - c * lengthB) / denominator, 0.0f, 1.0f) : 0.0f;
  const float t = std::clamp((along * s + f) / lengthB, 0.0f, 1.0f);
  return p + d2 * t;
}

// The box face turned most against the axis, clipped to the triangle's prism.
void TriangleFaceContacts(const Vec3& half, const Triangle& triangle, const Vec3& faceNormal,
                          const Axis& axis, float maxSeparation, std::vector<ShapeContact>& out) {
  const Vec3& n = axis.direction;
  const int k = std::fabs(n.x) >= std::max(std::fabs(n.y), std::fabs(n.z)) ? 0
                : std::fabs(n.y) >= std::fabs(n.z)                         ? 1
                                                                           : 2;
  const int u = (k + 1) % 3, v = (k + 2) % 3;
  const float depth = Along(n, k) > 0 ? -Along(half, k) : Along(half, k);
  static constexpr std::array<std::pair<float, float>, 4> kCorners{
      {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}}};
  Polygon face;
  for (const auto& [su, sv] : kCorners)
    face.Add(OnAxes(k, depth, u, su * Along(half, u), v, sv * Along(half, v)));
  for (int i = 0; i < 3; ++i) {
    const Vec3& from = Corner(triangle, i);
    const Vec3 outward = Vec3::Cross(Corner(triangle, (i + 1) % 3) - from, faceNormal);
    face = ClipBelow(face, outward, Vec3::Dot(outward, from));
  }
  for (int i = 0; i < face.count; ++i) {
    const float separation = Vec3::Dot(n, face.points[i] - triangle.a);
    if (separation <= maxSeparation)
      out.push_back({face.points[i] - n * separation, n, separation});
  }
}

// The triangle clipped to the sides of the box face that meets it.
void BoxFaceContacts(const Vec3& half, const Triangle& triangle, const Axis& axis,
                     float maxSeparation, std::vector<ShapeContact>& out) {
  const int k = axis.boxAxis;
  // The face's outward normal is the axis reversed.
  const float outward = Along(axis.direction, k) > 0 ? -1.0f : 1.0f;
  Polygon clipped;
  for (int i = 0; i < 3; ++i) clipped.Add(Corner(triangle, i));
  for (const int side : {(k + 1) % 3, (k + 2) % 3}) {
    clipped = ClipBelow(clipped, UnitAxis(side), Along(half, side));
    clipped = ClipBelow(clipped, -UnitAxis(side), Along(half, side));
  }
  for (int i = 0; i < clipped.count; ++i) {
    const float separation = outward * Along(clipped.points[i], k) - Along(half, k);
    if (separation <= maxSeparation) out.push_back({clipped.points[i], axis.direction, separation});
  }
}

// The box edge reaching furthest towards the triangle against the triangle edge of the axis.
void EdgeContact(const Vec3& half, const Triangle& triangle, const Axis& axis,
                 std::vector<ShapeContact>& out) {
  const int k = axis.boxAxis, u = (k + 1) % 3, v = (k + 2) % 3;
  const Vec3& n = axis.direction;
  const float atU = Along(n, u) > 0 ? -Along(half, u) : Along(half, u);
  const float atV = Along(n, v) > 0 ? -Along(half, v) : Along(half, v);
  const Vec3 from = OnAxes(k, -Along(half, k), u, atU, v, atV);
  const Vec3 to = OnAxes(k, Along(half, k), u, atU, v, atV);
  const Vec3 onTriangle = NearestOnSecondSegment(from, to, Corner(triangle, axis.edge),
                                                 Corner(triangle, (axis.edge + 1) % 3));
  out.push_back({onTriangle, n, axis.separation});
}

// The contact with the highest score and that score.
template <class Score>
std::pair<const ShapeContact*, float> Best(const std::vector<ShapeContact>& contacts, Score score) {
  const ShapeContact* best = &contacts.front();
  float bestScore = score(*best);
  for (const ShapeContact& contact : contacts) {
    const float value = score(contact);
    if (value > bestScore) {
      best = &contact;
      bestScore = value;
    }
  }
  return {best, bestScore};
}

}  // namespace

// Ericson, Real-Time Collision Detection 5.1.5.
Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c,
                            uint8_t* edges) {
  uint8_t ignored;
  uint8_t& on = edges ? *edges : ignored;
  const auto at = [&on](uint8_t bits, const Vec3& point) {
    on = bits;
    return point;
  };
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vec3::Dot(ab, ap), d2 = Vec3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return at(0b101, a);
  const Vec3 bp = p - b;
  const float d3 = Vec3::Dot(ab, bp), d4 = Vec3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return at(0b011, b);
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return at(0b001, a + ab * (d1 / (d1 - d3)));
  const Vec3 cp = p - c;
  const float d5 = Vec3::Dot(ab, cp), d6 = Vec3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return at(0b110, c);
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return at(0b100, a + ac * (d2 / (d2 - d6)));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
    return at(0b010, b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
  const float denominator = 1.0f / (va + vb + vc);
  return at(0, a + ab * (vb * denominator) + ac * (vc * denominator));
}

void BoxTriangleContacts(const Vec3& halfExtents, const Triangle& triangle, float maxSeparation,
                         std::vector<ShapeContact>& out) {
  Vec3 faceNormal;
  if (!FaceNormal(triangle, faceNormal)) return;
  Axis best{faceNormal.Normalized()};
  best.separation = SeparationAlong(halfExtents, triangle, best.direction);
  if (best.separation > maxSeparation) return;
  // Inside a smooth surface only the face can push, and the face's clipped points are all
  // within reach of the triangle, so no other axis can tell the shapes apart.
  if (!triangle.realEdges) {
    TriangleFaceContacts(halfExtents, triangle, faceNormal, best, maxSeparation, out);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    Axis candidate{UnitAxis(k), 0, Feature::BoxFace, k};
    candidate.separation = SeparationAlong(halfExtents, triangle, candidate.direction);
    if (candidate.separation > maxSeparation) return;
    if (triangle.realEdges && candidate.separation > best.separation + kBoxFaceTolerance)
      best = candidate;
  }
  Axis edges{Vec3(), best.separation + kEdgeTolerance, Feature::TriangleFace};
  for (int i = 0; i < 3; ++i) {
    const Vec3 edge = Corner(triangle, (i + 1) % 3) - Corner(triangle, i);
    for (int k = 0; k < 3; ++k) {
      Vec3 direction = Vec3::Cross(UnitAxis(k), edge);
      const float length = direction.SqrMagnitude();
      // Parallel edges have no axis of their own; the face axes cover them.
      if (length <= 1e-10f * edge.SqrMagnitude()) continue;
      direction /= std::sqrt(length);
      const float separation = SeparationAlong(halfExtents, triangle, direction);
      if (separation > maxSeparation) return;
      if ((triangle.realEdges & (1u << i)) && separation > edges.separation)
        edges = {direction, separation, Feature::Edges, k, i};
    }
  }
  if (edges.feature == Feature::Edges) best = edges;
  switch (best.feature) {
    case Feature::TriangleFace:
      TriangleFaceContacts(halfExtents, triangle, faceNormal, best, maxSeparation, out);
      break;
    case Feature::BoxFace:
      BoxFaceContacts(halfExtents, triangle, best, maxSeparation, out);
      break;
    case Feature::Edges:
      EdgeContact(halfExtents, triangle, best, out);
      break;
  }
}

void SphereTriangleContacts(float radius, const Triangle& triangle, float maxSeparation,
                            std::vector<ShapeContact>& out) {
  Vec3 faceNormal;
  if (!FaceNormal(triangle, faceNormal)) return;
  uint8_t edges;
  const Vec3 nearest =
      ClosestPointOnTriangle(Vec3::Zero(), triangle.a, triangle.b, triangle.c, &edges);
  const float distance = nearest.Magnitude();
  if (distance - radius > maxSeparation) return;
  if (edges && !(edges & triangle.realEdges)) {
    // A seam: push along the face from the point under the centre.
    Vec3 normal = faceNormal.Normalized();
    float height = -Vec3::Dot(triangle.a, normal);
    if (height < 0) {
      normal = -normal;
      height = -height;
    }
    if (height - radius <= maxSeparation)
      out.push_back({normal * -height, normal, height - radius});
    return;
  }
  Vec3 normal = nearest * (-1.0f / distance);
  // A centre on the triangle itself: push along the face.
  if (!(distance > 1e-6f)) normal = faceNormal.Normalized();
  out.push_back({nearest, normal, distance - radius});
}

std::optional<ShapeContact> SphereBoxContact(const Vec3& halfExtents, const Vec3& center,
                                             float radius, float maxSeparation) {
  const Vec3 nearest = Vec3::Min(Vec3::Max(center, -halfExtents), halfExtents);
  const Vec3 out = center - nearest;
  const float distance = out.Magnitude();
  if (distance - radius > maxSeparation) return std::nullopt;
  if (distance > 1e-6f) return ShapeContact{nearest, out * (1.0f / distance), distance - radius};
  // The centre is inside: leave through the nearest face.
  int face = 0;
  float depth = halfExtents.x - std::fabs(center.x);
  for (int k = 1; k < 3; ++k) {
    const float toFace = Along(halfExtents, k) - std::fabs(Along(center, k));
    if (toFace < depth) {
      face = k;
      depth = toFace;
    }
  }
  const float side = Along(center, face) < 0 ? -1.0f : 1.0f;
  const Vec3 normal = UnitAxis(face) * side;
  return ShapeContact{center + normal * depth, normal, -depth - radius};
}

void ReduceContacts(std::vector<ShapeContact>& contacts) {
  if (contacts.size() <= 4) return;
  std::array<ShapeContact, 4> kept;
  kept[0] = *Best(contacts, [](const ShapeContact& c) { return -c.separation; }).first;
  int count = 1;
  const auto [far, spread] = Best(
      contacts, [&](const ShapeContact& c) { return (c.point - kept[0].point).SqrMagnitude(); });
  if (spread > kSamePoint) {
    kept[count++] = *far;
    const Vec3 line = kept[1].point - kept[0].point;
    const auto [wide, area] = Best(contacts, [&](const ShapeContact& c) {
      return Vec3::Cross(line, c.point - kept[0].point).SqrMagnitude();
    });
    if (area > kSamePoint * kSamePoint) {
      kept[count++] = *wide;
      const Vec3 up = Vec3::Cross(line, kept[2].point - kept[0].point);
      // How far outside the kept triangle a point lies, as the area it would add.
      const auto [outside, added] = Best(contacts, [&](const ShapeContact& c) {
        float most = 0;
        for (int i = 0; i < 3; ++i) {
          const Vec3& from = kept[i].point;
          const Vec3 edge = kept[(i + 1) % 3].point - from;
          most = std::max(most, -Vec3::Dot(up, Vec3::Cross(edge, c.point - from)));
        }
        return most;
      });
      if (added > kSamePoint * kSamePoint) kept[count++] = *outside;
    }
  }
  contacts.assign(kept.begin(), kept.begin() + count);
}

}  // namespace engine
