/*
 * Checks the axis-aligned box: its shape, points against it, growth, overlap and ray entry. Bounds
 * is built from a centre and half sizes, and most cases use kBox, centred on the origin so that
 * its limits can be read straight off the numbers. Faces, edges and corners count as part of the
 * box throughout.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// A box from (-1, -2, -3) to (1, 2, 3).
const Bounds kBox{{0, 0, 0}, {1, 2, 3}};

TEST(BoundsShape, SizeMinAndMax) {
  // The second vector is half the size, so a centre of 1 and a half size of 3 give z from -2 to 4.
  const Bounds b{{1, 1, 1}, {1, 2, 3}};
  EXPECT_EQ(b.size(), Vec3(2, 4, 6));
  EXPECT_EQ(b.min(), Vec3(0, -1, -2));
  EXPECT_EQ(b.max(), Vec3(2, 3, 4));
  EXPECT_EQ(Bounds::FromMinMax({0, -1, -2}, {2, 3, 4}), b);
}

struct PointCase {
  Vec3 point;
  bool inside;
  Vec3 closest;
  float sqrDistance;
};

TEST(BoundsPoints, ContainsClosestPointAndDistance) {
  // For a point inside, the closest point is the point itself. Outside, each axis is clamped on
  // its own: (2, 3, 4) is one unit out on all three axes, hence a squared distance of 3.
  const PointCase cases[] = {
      {{0, 0, 0}, true, {0, 0, 0}, 0},
      {{1, 2, 3}, true, {1, 2, 3}, 0},  // a corner counts
      {{0.5f, -1, 2}, true, {0.5f, -1, 2}, 0},
      {{3, 0, 0}, false, {1, 0, 0}, 4},
      {{0, -5, 0}, false, {0, -2, 0}, 9},
      {{2, 3, 4}, false, {1, 2, 3}, 3},
      {{1.0001f, 0, 0}, false, {1, 0, 0}, 1e-8f},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point);
    EXPECT_EQ(kBox.Contains(c.point), c.inside);
    EXPECT_EQ(kBox.ClosestPoint(c.point), c.closest);
    EXPECT_NEAR(kBox.SqrDistance(c.point), c.sqrDistance, 1e-6f);
  }
}

TEST(BoundsGrowth, EncapsulateGrowsJustEnough) {
  Bounds b{{0, 0, 0}, {1, 1, 1}};
  b.Encapsulate(Vec3(3, 0, 0));
  EXPECT_EQ(b.min(), Vec3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vec3(3, 1, 1));
  // A point already inside changes nothing; growing never shrinks the box.
  b.Encapsulate(Vec3(0, 0, 0));
  EXPECT_EQ(b.max(), Vec3(3, 1, 1));
  // This box reaches from 4 to 6 in y and lies within the others' range in x and z, so max y alone
  // changes.
  b.Encapsulate(Bounds{{0, 5, 0}, {1, 1, 1}});
  EXPECT_EQ(b.min(), Vec3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vec3(3, 6, 1));
}

TEST(BoundsIntersects, CountsTouchingFaces) {
  EXPECT_TRUE(kBox.Intersects(kBox));
  // This box starts at x = 1, exactly where kBox ends. The one centred at 2.5 starts at 1.5 and
  // leaves a gap.
  EXPECT_TRUE(kBox.Intersects({{2, 0, 0}, {1, 1, 1}}));
  EXPECT_TRUE(kBox.Intersects({{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
  EXPECT_FALSE(kBox.Intersects({{2.5f, 0, 0}, {1, 1, 1}}));
  EXPECT_FALSE(kBox.Intersects({{0, 0, 10}, {5, 5, 5}}));
}

struct RayCase {
  Vec3 origin;
  Vec3 direction;
  bool hits;
  float distance;
};

TEST(BoundsIntersectRay, FindsTheEntryDistance) {
  // In the diagonal case the ray reaches the y range after 3 steps and the x range after 4. The
  // later one is the entry, and 4 steps of length √2 make 5.656854.
  const RayCase cases[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 4},
      {{-5, 0, 0}, {10, 0, 0}, true, 4},  // distance in world units, not direction lengths
      {{0, 10, 0}, {0, -1, 0}, true, 8},
      {{-5, -5, 0}, {1, 1, 0}, true, 5.656854f},  // enters at the (-1, -1) edge
      {{0, 0, 0}, {0, 0, 1}, true, 0},            // starts inside
      {{-5, 0, 0}, {-1, 0, 0}, false, 0},         // pointing away
      {{-5, 5, 0}, {1, 0, 0}, false, 0},          // passes above
      {{-5, 2, 0}, {1, 0, 0}, true, 4},           // grazes the top face
      {{-5, 0, 0}, {0, 0, 0}, false, 0},          // no direction
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.origin << " along " << c.direction);
    float distance = -1;
    EXPECT_EQ(kBox.IntersectRay(c.origin, c.direction, distance), c.hits);
    // On a miss the distance is not compared, so callers should read it after a hit.
    if (c.hits) {
      EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace engine
