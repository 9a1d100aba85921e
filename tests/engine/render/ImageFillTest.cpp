/*
 * Checks the triangles built for partly filled images, which live in a unit square with y growing
 * upwards. Two helpers read the returned points and indices: one adds up the area, which must
 * equal the fill amount, and the other tells whether a point is covered, which shows where the
 * fill starts and which way it turns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ImageFill.h"

namespace engine {
namespace {

// Adds half the cross product of two edges per triangle. The absolute value makes the winding
// irrelevant, and an overlap would be counted twice, so a shape that folds over itself shows up as
// too large an area.
float Area(const FillShape& shape) {
  float area = 0;
  for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    const Vec2 a = shape.points[shape.indices[i]];
    const Vec2 b = shape.points[shape.indices[i + 1]];
    const Vec2 c = shape.points[shape.indices[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// A point is inside a triangle unless it lies left of one edge and right of another. Zero counts
// as neither, so points on an edge are covered, and both windings work.
bool Covers(const FillShape& shape, Vec2 p) {
  for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    const Vec2 a = shape.points[shape.indices[i]];
    const Vec2 b = shape.points[shape.indices[i + 1]];
    const Vec2 c = shape.points[shape.indices[i + 2]];
    auto side = [](Vec2 from, Vec2 to, Vec2 at) {
      return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

struct AreaCase {
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
};

// A radial fill sweeps an angle; on a square its area equals the amount at every eighth.
TEST(ImageFillTest, VisibleAreaIsTheFillAmount) {
  // A wedge of 45 degrees starting on an axis has legs of 0.5 and an area of 0.125, so 0.625 is
  // five such wedges, or 225 degrees.
  const AreaCase cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f},
      {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f},
      {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f},
      {FillMethod::Vertical, FillOrigin::Top, true, 1.0f},
      {FillMethod::Radial360, FillOrigin::Top, true, 0.125f},
      {FillMethod::Radial360, FillOrigin::Top, true, 0.5f},
      {FillMethod::Radial360, FillOrigin::Bottom, false, 0.625f},
      {FillMethod::Radial360, FillOrigin::Left, true, 0.875f},
      {FillMethod::Radial360, FillOrigin::Right, false, 1.0f},
  };
  for (const AreaCase& c : cases) {
    // The fill takes its amount before the origin, unlike AreaCase, so the fields are passed in
    // another order here.
    const FillShape shape = ImageFill::Build({c.method, c.amount, c.origin, c.clockwise});
    EXPECT_NEAR(Area(shape), c.amount, 1e-4f)
        << static_cast<int>(c.method) << " " << static_cast<int>(c.origin) << " " << c.amount;
  }
}

TEST(ImageFillTest, OutOfRangeAmountsClamp) {
  EXPECT_TRUE(ImageFill::Build({FillMethod::Radial360, 0.0f}).indices.empty());
  EXPECT_TRUE(ImageFill::Build({FillMethod::Horizontal, -1.0f}).indices.empty());
  // NaN fails every ordered comparison, so it needs its own case beside the negative amount.
  EXPECT_TRUE(ImageFill::Build({FillMethod::Vertical, NAN}).indices.empty());
  EXPECT_NEAR(Area(ImageFill::Build({FillMethod::Radial360, 7.0f})), 1.0f, 1e-4f);
}

TEST(ImageFillTest, BarsGrowFromTheirOrigin) {
  const FillShape right = ImageFill::Build({FillMethod::Horizontal, 0.5f, FillOrigin::Right});
  EXPECT_TRUE(Covers(right, {0.9f, 0.5f}));
  EXPECT_FALSE(Covers(right, {0.1f, 0.5f}));
  const FillShape top = ImageFill::Build({FillMethod::Vertical, 0.5f, FillOrigin::Top});
  EXPECT_TRUE(Covers(top, {0.5f, 0.9f}));
  EXPECT_FALSE(Covers(top, {0.5f, 0.1f}));
}

TEST(ImageFillTest, RadialFillSweepsFromItsOriginInItsDirection) {
  // A quarter clockwise from the top is the top-right quarter.
  const FillShape clockwise = ImageFill::Build({FillMethod::Radial360, 0.25f, FillOrigin::Top});
  EXPECT_TRUE(Covers(clockwise, {0.8f, 0.8f}));
  EXPECT_FALSE(Covers(clockwise, {0.2f, 0.8f}));
  EXPECT_FALSE(Covers(clockwise, {0.8f, 0.2f}));
  const FillShape counter =
      ImageFill::Build({FillMethod::Radial360, 0.25f, FillOrigin::Top, false});
  EXPECT_TRUE(Covers(counter, {0.2f, 0.8f}));
  EXPECT_FALSE(Covers(counter, {0.8f, 0.8f}));
  // Three quarters clockwise from the bottom leaves out the bottom-right quarter.
  const FillShape most = ImageFill::Build({FillMethod::Radial360, 0.75f, FillOrigin::Bottom});
  EXPECT_TRUE(Covers(most, {0.2f, 0.2f}));
  EXPECT_TRUE(Covers(most, {0.8f, 0.8f}));
  EXPECT_FALSE(Covers(most, {0.8f, 0.2f}));
  // The rim must follow the square, not a circle around it; the slack allows for rounding.
  for (Vec2 point : most.points) {
    EXPECT_GE(point.x, -1e-6f);
    EXPECT_LE(point.x, 1 + 1e-6f);
  }
}

}  // namespace
}  // namespace engine
