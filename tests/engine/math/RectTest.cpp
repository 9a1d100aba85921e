/*
 * Checks a rectangle stored as a corner plus a size, from its derived edges to containment,
 * overlap and mapping to unit coordinates. A size may be negative, and the area tests must then
 * give the same answers as for the equivalent positive rectangle.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(RectEdges, ComeFromCornerAndSize) {
  // xMax is 1 + 4 = 5 and yMax is 2 + 6 = 8.
  const Rect r{1, 2, 4, 6};
  EXPECT_EQ(r.xMin(), 1);
  EXPECT_EQ(r.xMax(), 5);
  EXPECT_EQ(r.yMin(), 2);
  EXPECT_EQ(r.yMax(), 8);
  EXPECT_EQ(r.center(), (Vec2{3, 5}));
  EXPECT_EQ(r.size(), (Vec2{4, 6}));
  EXPECT_EQ(r.position(), (Vec2{1, 2}));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
}

struct ContainsCase {
  Vec2 point;
  bool inside;
};

TEST(RectContains, IncludesTheLowEdgesOnly) {
  const ContainsCase cases[] = {
      {{3, 5}, true},  {{1, 2}, true},     {{1, 5}, true},     {{5, 5}, false},
      {{3, 8}, false}, {{0.9f, 5}, false}, {{3, 1.9f}, false},
  };
  const Rect forwards{1, 2, 4, 6};
  // The same area, dragged out from the opposite corner.
  const Rect backwards{5, 8, -4, -6};
  // The backwards one spans 5 - 4 = 1 to 5 and 8 - 6 = 2 to 8, so both share one expected answer.
  for (const ContainsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point);
    EXPECT_EQ(forwards.Contains(c.point), c.inside);
    EXPECT_EQ(backwards.Contains(c.point), c.inside);
  }
}

TEST(RectOverlaps, NeedsSharedAreaNotJustAnEdge) {
  const Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
  // Negative sizes make this cover 8 to 12 on both axes, which reaches into r.
  EXPECT_TRUE(r.Overlaps({12, 12, -4, -4}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
  EXPECT_FALSE(r.Overlaps({0, -5, 10, 5}));
  EXPECT_FALSE(r.Overlaps({20, 20, 1, 1}));
}

TEST(RectNormalized, MapsBetweenPointsAndUnitCoordinates) {
  const Rect r{10, 20, 100, 50};
  EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 0.2f}), (Vec2{60, 30}));
  // Inputs are clamped to 0..1 first, so {2, -1} acts as {1, 0}.
  EXPECT_EQ(Rect::NormalizedToPoint(r, {2, -1}), (Vec2{110, 20}));
  EXPECT_EQ(Rect::PointToNormalized(r, {60, 30}), (Vec2{0.5f, 0.2f}));
  // Unclamped this would be (-0.1, 1.6).
  EXPECT_EQ(Rect::PointToNormalized(r, {0, 100}), (Vec2{0, 1}));
  // A zero size would mean dividing by zero, so the result is 0.
  EXPECT_EQ(Rect::PointToNormalized({5, 5, 0, 0}, {5, 5}), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine
