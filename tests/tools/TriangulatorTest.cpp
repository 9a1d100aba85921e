/*
 * Checks that triangulating a set of contours fills exactly the region they enclose under the
 * even-odd rule, whichever way each contour winds. The parameterised test runs one set of checks
 * over a table of shapes: orientation, position, total area and number of triangles. The tests
 * after it look at single properties: holes stay open, the returned loops have a fixed direction,
 * and input without area gives no triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Triangulator.h"

namespace assetgen {
namespace {

// Lists the corners counter-clockwise, provided x0 < x1 and y0 < y1.
Contour Rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Takes a copy, so the result has the same outline with the opposite winding and the caller's
// contour is unchanged.
Contour Reversed(Contour contour) {
  std::reverse(contour.begin(), contour.end());
  return contour;
}

// Even-odd membership over all the input contours: the region the triangles must fill.
bool InsideRegion(const std::vector<Contour>& contours, Vec2 p) {
  bool inside = false;
  for (const Contour& c : contours) {
    // j trails i by one point and starts at the last, so the closing edge is tested too.
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      // Counts edges crossed by a ray from p towards larger x. One end must lie above p.y and the
      // other not, so a horizontal edge is skipped and the division never sees equal heights.
      if ((c[i].y > p.y) != (c[j].y > p.y) &&
          p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
        inside = !inside;
      }
    }
  }
  return inside;
}

struct Case {
  std::string name;
  std::vector<Contour> contours;
  // The filled area, with holes already taken off.
  double area;
  // How many of the resulting loops are holes; the triangle count depends on it.
  std::size_t holes;
};

class TriangulatorCases : public testing::TestWithParam<Case> {};

TEST_P(TriangulatorCases, FillsExactlyTheRegion) {
  const Case& c = GetParam();
  const Triangulation result = Triangulator::Run(c.contours);
  double total = 0.0;
  for (const Triangle& t : result.triangles) {
    const Vec2 a = result.points[t[0]], b = result.points[t[1]], d = result.points[t[2]];
    const double area = TriangleArea(a, b, d);
    EXPECT_GT(area, 0.0) << "every triangle counter-clockwise and not flat";
    total += area;
    // The centroid of a triangle that is not flat lies strictly inside it, so this probe avoids
    // the ambiguous points on its edges.
    const Vec2 centroid{(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3};
    EXPECT_TRUE(InsideRegion(c.contours, centroid))
        << "triangle centred at " << centroid.x << "," << centroid.y << " lies outside";
  }
  // The tolerance grows with the area for shapes larger than 1 and stays at 1e-9 below that.
  EXPECT_NEAR(total, c.area, 1e-9 * std::max(1.0, c.area));
  // Ear clipping a bridged polygon: n + 2h - 2 triangles per outer loop.
  std::size_t vertices = 0;
  for (const auto& loop : result.loops) vertices += loop.size();
  // Loops that are not holes are outer ones. SquareWithHole has 8 vertices, 1 hole and 1 outer
  // loop, giving 8 + 2 - 2 = 8 triangles; IslandInsideHole has 12, 1 and 2, giving 12 + 2 - 4 =
  // 10.
  const std::size_t outers = result.loops.size() - c.holes;
  EXPECT_EQ(result.triangles.size(), vertices + 2 * c.holes - 2 * outers);
}

// A comb: four deep notches make most vertices reflex.
Contour Comb() {
  // Runs counter-clockwise: along the bottom, up the right side, then back along the top from
  // right to left. For notch 3, left is 7, so the path goes down at x = 8 and up again at x = 7.
  // Each notch removes 1 by 4 from the 9 by 5 block, which leaves 29.
  Contour comb{{0, 0}, {9, 0}, {9, 5}};
  for (int notch = 3; notch >= 0; --notch) {
    const double left = notch * 2.0 + 1;
    comb.insert(comb.end(), {{left + 1, 5}, {left + 1, 1}, {left, 1}, {left, 5}});
  }
  comb.push_back({0, 5});
  return comb;
}

// The case name becomes part of the test name, so it must be unique and use only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriangulatorCases,
    testing::Values(
        Case{"Square", {Rect(0, 0, 2, 2)}, 4.0, 0},
        Case{"ClockwiseSquare", {Reversed(Rect(0, 0, 2, 2))}, 4.0, 0},
        Case{"SquareWithHole", {Rect(0, 0, 4, 4), Rect(1, 1, 3, 3)}, 12.0, 1},
        // Outer clockwise and hole counter-clockwise, as some fonts store them.
        Case{"SquareWithHoleOtherWay",
             {Reversed(Rect(0, 0, 4, 4)), Reversed(Rect(1, 1, 3, 3))},
             12.0,
             1},
        Case{"LShape", {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}}, 5.0, 0},
        Case{"Comb", {Comb()}, 9 * 5 - 4 * 4 * 1.0, 0},
        Case{"TwoHolesSideBySide", {Rect(0, 0, 7, 3), Rect(1, 1, 3, 2), Rect(4, 1, 6, 2)}, 17.0, 2},
        // Holes at the same height, one hiding the other from the outer boundary.
        Case{
            "HoleBehindHole", {Rect(0, 0, 10, 4), Rect(1, 1, 2, 3), Rect(3, 1.5, 8, 2.5)}, 33.0, 2},
        Case{"TwoSeparateOutlines", {Rect(0, 0, 1, 1), Rect(2, 0, 4, 1)}, 3.0, 0},
        Case{"IslandInsideHole", {Rect(0, 0, 6, 6), Rect(1, 1, 5, 5), Rect(2, 2, 4, 4)}, 24.0, 1},
        // Repeated and collinear points add nothing.
        Case{
            "RedundantPoints", {{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}}, 4.0, 0}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Triangulator, NoTriangleCoversTheHole) {
  const Triangulation result = Triangulator::Run({Rect(0, 0, 4, 4), Rect(1, 1, 3, 3)});
  for (const Triangle& t : result.triangles) {
    // The centre of the hole and points 0.1 inside three of its corners, where a wrongly bridged
    // triangle would reach in.
    for (Vec2 probe : {Vec2{2, 2}, Vec2{1.1, 1.1}, Vec2{2.9, 2.9}, Vec2{1.1, 2.9}}) {
      const Vec2 a = result.points[t[0]], b = result.points[t[1]], c = result.points[t[2]];
      // For a counter-clockwise triangle, a point is inside when it lies left of all three edges.
      // The strict comparison leaves out points on an edge.
      const bool inside = TriangleArea(a, b, probe) > 0 && TriangleArea(b, c, probe) > 0 &&
                          TriangleArea(c, a, probe) > 0;
      EXPECT_FALSE(inside) << "hole point " << probe.x << "," << probe.y << " is covered";
    }
  }
}

TEST(Triangulator, LoopsKeepTheFilledSideOnTheirLeft) {
  // Both contours go in clockwise, so the directions checked below must come from the triangulator
  // and not from the input order.
  const Triangulation result =
      Triangulator::Run({Reversed(Rect(0, 0, 4, 4)), Reversed(Rect(1, 1, 3, 3))});
  ASSERT_EQ(result.loops.size(), 2u);
  // Shoelace formula: half the sum of the cross products of neighbouring points, positive for a
  // counter-clockwise loop. The outer square gives 4 * 4 = 16; the hole runs clockwise and gives
  // -(2 * 2) = -4.
  auto signedArea = [&](const std::vector<std::uint32_t>& loop) {
    double twice = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      twice += Cross(result.points[loop[i]], result.points[loop[(i + 1) % loop.size()]]);
    }
    return twice / 2;
  };
  EXPECT_DOUBLE_EQ(signedArea(result.loops[0]), 16.0);
  EXPECT_DOUBLE_EQ(signedArea(result.loops[1]), -4.0);
}

// No contour at all, three points on one line, and two points: none of them encloses any area.
TEST(Triangulator, DegenerateInputGivesNothing) {
  EXPECT_TRUE(Triangulator::Run({}).triangles.empty());
  EXPECT_TRUE(Triangulator::Run({{{0, 0}, {1, 1}, {2, 2}}}).triangles.empty());
  EXPECT_TRUE(Triangulator::Run({{{0, 0}, {1, 0}}}).triangles.empty());
}

}  // namespace
}  // namespace assetgen
