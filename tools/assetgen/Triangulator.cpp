#include "Triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace assetgen {
namespace {

using Loop = std::vector<std::uint32_t>;

// Tolerances scale with the drawing so font units and unit squares behave alike.
struct Tolerance {
  double length = 0.0;
  double area = 0.0;
};

Tolerance ToleranceFor(const std::vector<Contour>& contours) {
  double extent = 0.0;
  for (const Contour& contour : contours) {
    for (Vec2 p : contour) extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
  }
  extent = std::max(extent, 1e-6);
  return {extent * 1e-9, extent * extent * 1e-12};
}

bool Near(Vec2 a, Vec2 b, double tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Drops repeated points and points on a straight line (spikes included): they add no area and
// would only give the ear clipper zero-area triangles.
Contour Clean(const Contour& input, const Tolerance& tolerance) {
  Contour out;
  for (Vec2 p : input) {
    if (out.empty() || !Near(p, out.back(), tolerance.length)) out.push_back(p);
  }
  while (out.size() > 1 && Near(out.front(), out.back(), tolerance.length)) out.pop_back();
  bool changed = true;
  while (changed && out.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < out.size() && out.size() >= 3;) {
      const std::size_t n = out.size();
      if (std::abs(TriangleArea(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) <=
          tolerance.area) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      } else {
        ++i;
      }
    }
  }
  return out;
}

double LoopArea(const std::vector<Vec2>& points, const Loop& loop) {
  double twice = 0.0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    twice += Cross(points[loop[i]], points[loop[(i + 1) % loop.size()]]);
  }
  return 0.5 * twice;
}

bool InsideLoop(const std::vector<Vec2>& points, const Loop& loop, Vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const Vec2 a = points[loop[i]];
    const Vec2 b = points[loop[j]];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Majority vote over the vertices, so a loop touching another at one point is still placed right.
bool Encloses(const std::vector<Vec2>& points, const Loop& outer, const Loop& inner) {
  std::size_t inside = 0;
  for (std::uint32_t index : inner) inside += InsideLoop(points, outer, points[index]) ? 1 : 0;
  return inside * 2 > inner.size();
}

bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  const double d1 = Cross(b - a, p - a);
  const double d2 = Cross(c - b, p - b);
  const double d3 = Cross(a - c, p - c);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// True when m lies inside the interior angle at b of the counter-clockwise chain a, b, c.
bool InCone(Vec2 a, Vec2 b, Vec2 c, Vec2 m) {
  const bool leftOfIncoming = Cross(b - a, m - b) >= 0;
  const bool leftOfOutgoing = Cross(c - b, m - b) >= 0;
  return TriangleArea(a, b, c) >= 0 ? leftOfIncoming && leftOfOutgoing
                                    : leftOfIncoming || leftOfOutgoing;
}

class HoleBridge {
 public:
  HoleBridge(const std::vector<Vec2>& points, Loop& merged) : points_(points), merged_(merged) {}

  // Joins the hole to the merged loop through a cut from the hole's rightmost vertex to a vertex
  // of the loop it can see, walking the hole once around between two copies of the cut.
  void Add(const Loop& hole) {
    const std::size_t start = RightmostVertex(hole);
    const std::size_t target = VisibleVertex(points_[hole[start]]);
    Loop spliced(merged_.begin(), merged_.begin() + static_cast<std::ptrdiff_t>(target) + 1);
    for (std::size_t t = 0; t <= hole.size(); ++t)
      spliced.push_back(hole[(start + t) % hole.size()]);
    spliced.push_back(merged_[target]);
    spliced.insert(spliced.end(), merged_.begin() + static_cast<std::ptrdiff_t>(target) + 1,
                   merged_.end());
    merged_ = std::move(spliced);
  }

 private:
  Vec2 At(std::size_t k) const { return points_[merged_[k % merged_.size()]]; }
  Vec2 Before(std::size_t k) const { return At(k + merged_.size() - 1); }
  bool Reflex(std::size_t k) const { return TriangleArea(Before(k), At(k), At(k + 1)) <= 0; }

  std::size_t RightmostVertex(const Loop& hole) const {
    std::size_t best = 0;
    for (std::size_t i = 1; i < hole.size(); ++i) {
      const Vec2 p = points_[hole[i]];
      const Vec2 q = points_[hole[best]];
      if (p.x > q.x || (p.x == q.x && p.y < q.y)) best = i;
    }
    return best;
  }

  // The nearest edge a rightward ray from m crosses, and from it a vertex with a clear line of
  // sight (the classic rightmost-vertex bridge).
  std::size_t VisibleVertex(Vec2 m) const {
    double nearestX = std::numeric_limits<double>::infinity();
    std::size_t edge = merged_.size();
    for (std::size_t k = 0; k < merged_.size(); ++k) {
      const Vec2 a = At(k);
      const Vec2 b = At(k + 1);
      // Only edges with the filled side on their left as the ray meets them.
      if (a.y == b.y || a.y > m.y || b.y < m.y) continue;
      const double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (x >= m.x && x < nearestX) {
        nearestX = x;
        edge = k;
      }
    }
    if (edge == merged_.size()) throw std::runtime_error("a hole lies outside its outline");
    const Vec2 hit{nearestX, m.y};
    std::size_t candidate = At(edge).x > At(edge + 1).x ? edge : (edge + 1) % merged_.size();
    if (hit == At(edge)) candidate = edge;
    if (hit == At(edge + 1)) candidate = (edge + 1) % merged_.size();
    if (!(hit == At(candidate))) candidate = NearestBlocker(m, hit, candidate);
    return FittingCopy(candidate, m);
  }

  // A reflex vertex inside the triangle m, hit, candidate would block the cut; the one closest in
  // angle to the ray is visible.
  std::size_t NearestBlocker(Vec2 m, Vec2 hit, std::size_t candidate) const {
    const Vec2 p = At(candidate);
    std::size_t best = candidate;
    double bestSlope = std::numeric_limits<double>::infinity();
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < merged_.size(); ++k) {
      const Vec2 r = At(k);
      if (r == p || r.x <= m.x || !Reflex(k) || !InTriangle(m, hit, p, r)) continue;
      const double slope = std::abs(r.y - m.y) / (r.x - m.x);
      const double distance = std::hypot(r.x - m.x, r.y - m.y);
      if (slope < bestSlope || (slope == bestSlope && distance < bestDistance)) {
        best = k;
        bestSlope = slope;
        bestDistance = distance;
      }
    }
    return best;
  }

  // Earlier cuts leave two copies of a vertex; only one of them opens towards m.
  std::size_t FittingCopy(std::size_t chosen, Vec2 m) const {
    for (std::size_t k = 0; k < merged_.size(); ++k) {
      if (At(k) == At(chosen) && InCone(Before(k), At(k), At(k + 1), m)) return k;
    }
    return chosen;
  }

  const std::vector<Vec2>& points_;
  Loop& merged_;
};

class EarClipper {
 public:
  EarClipper(const std::vector<Vec2>& points, const Loop& loop, double areaTolerance)
      : points_(points), loop_(loop), areaTolerance_(areaTolerance) {
    const std::size_t n = loop_.size();
    prev_.resize(n);
    next_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      prev_[i] = (i + n - 1) % n;
      next_[i] = (i + 1) % n;
    }
  }

  void Run(std::vector<Triangle>& out) {
    std::size_t remaining = loop_.size();
    std::size_t i = 0;
    std::size_t misses = 0;
    while (remaining > 3) {
      if (IsEar(i)) {
        i = Clip(i, out);
        --remaining;
        misses = 0;
      } else if (++misses > remaining) {
        i = ClipAnyway(i, out);
        --remaining;
        misses = 0;
      } else {
        i = next_[i];
      }
    }
    if (remaining == 3) Emit(prev_[i], i, next_[i], out);
  }

 private:
  Vec2 At(std::size_t k) const { return points_[loop_[k]]; }
  double Area(std::size_t k) const { return TriangleArea(At(prev_[k]), At(k), At(next_[k])); }

  bool IsEar(std::size_t k) const {
    if (Area(k) <= areaTolerance_) return false;
    const Vec2 a = At(prev_[k]);
    const Vec2 b = At(k);
    const Vec2 c = At(next_[k]);
    for (std::size_t j = next_[next_[k]]; j != prev_[k]; j = next_[j]) {
      const Vec2 p = At(j);
      if (p == a || p == b || p == c || Area(j) > 0) continue;
      if (InTriangle(a, b, c, p)) return false;
    }
    return true;
  }

  void Emit(std::size_t a, std::size_t b, std::size_t c, std::vector<Triangle>& out) const {
    if (TriangleArea(At(a), At(b), At(c)) > areaTolerance_)
      out.push_back({loop_[a], loop_[b], loop_[c]});
  }

  std::size_t Clip(std::size_t k, std::vector<Triangle>& out) {
    Emit(prev_[k], k, next_[k], out);
    next_[prev_[k]] = next_[k];
    prev_[next_[k]] = prev_[k];
    return next_[k];
  }

  // No clean ear left (rounding on a nearly degenerate loop): drop a flat vertex if there is one,
  // else clip the first convex vertex, so the loop always shrinks.
  std::size_t ClipAnyway(std::size_t start, std::vector<Triangle>& out) {
    std::size_t k = start;
    do {
      if (std::abs(Area(k)) <= areaTolerance_) return Remove(k);
      k = next_[k];
    } while (k != start);
    do {
      if (Area(k) > 0) return Clip(k, out);
      k = next_[k];
    } while (k != start);
    return Remove(start);
  }

  std::size_t Remove(std::size_t k) {
    next_[prev_[k]] = next_[k];
    prev_[next_[k]] = prev_[k];
    return next_[k];
  }

  const std::vector<Vec2>& points_;
  const Loop& loop_;
  double areaTolerance_;
  std::vector<std::size_t> prev_;
  std::vector<std::size_t> next_;
};

std::vector<int> Depths(const Triangulation& result) {
  std::vector<int> depth(result.loops.size(), 0);
  for (std::size_t i = 0; i < result.loops.size(); ++i) {
    for (std::size_t j = 0; j < result.loops.size(); ++j) {
      if (i != j && Encloses(result.points, result.loops[j], result.loops[i])) ++depth[i];
    }
  }
  return depth;
}

// The innermost outer loop around a hole.
std::size_t ParentOf(const Triangulation& result, const std::vector<int>& depth, std::size_t hole) {
  for (std::size_t j = 0; j < result.loops.size(); ++j) {
    if (depth[j] == depth[hole] - 1 &&
        Encloses(result.points, result.loops[j], result.loops[hole])) {
      return j;
    }
  }
  return hole;
}

Vec2 Rightmost(const std::vector<Vec2>& points, const Loop& loop) {
  Vec2 best = points[loop.front()];
  for (std::uint32_t index : loop) best = points[index].x > best.x ? points[index] : best;
  return best;
}

}  // namespace

Triangulation Triangulator::Run(const std::vector<Contour>& contours) {
  const Tolerance tolerance = ToleranceFor(contours);
  Triangulation result;
  for (const Contour& contour : contours) {
    const Contour clean = Clean(contour, tolerance);
    if (clean.size() < 3) continue;
    Loop loop;
    for (Vec2 p : clean) {
      loop.push_back(static_cast<std::uint32_t>(result.points.size()));
      result.points.push_back(p);
    }
    result.loops.push_back(std::move(loop));
  }
  const std::vector<int> depth = Depths(result);
  for (std::size_t i = 0; i < result.loops.size(); ++i) {
    const bool hole = depth[i] % 2 == 1;
    if ((LoopArea(result.points, result.loops[i]) < 0) != hole) {
      std::reverse(result.loops[i].begin(), result.loops[i].end());
    }
  }
  for (std::size_t outer = 0; outer < result.loops.size(); ++outer) {
    if (depth[outer] % 2 == 1) continue;
    std::vector<std::size_t> holes;
    for (std::size_t h = 0; h < result.loops.size(); ++h) {
      if (depth[h] % 2 == 1 && ParentOf(result, depth, h) == outer) holes.push_back(h);
    }
    // Rightmost holes first, so each cut only has to see past holes already joined.
    std::sort(holes.begin(), holes.end(), [&](std::size_t a, std::size_t b) {
      return Rightmost(result.points, result.loops[a]).x >
             Rightmost(result.points, result.loops[b]).x;
    });
    Loop merged = result.loops[outer];
    HoleBridge bridge(result.points, merged);
    for (std::size_t h : holes) bridge.Add(result.loops[h]);
    EarClipper(result.points, merged, tolerance.area).Run(result.triangles);
  }
  return result;
}

}  // namespace assetgen
