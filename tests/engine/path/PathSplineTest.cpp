/*
 * Checks the geometry of a path through given points: its length, and the position, direction,
 * normal and rotation at a distance along it. Most tests use one square of side 10, where straight
 * sides give exact answers and the smooth shape is held to properties instead, such as continuity,
 * convergence and staying between neighbouring points. Closed paths wrap distances and open ones
 * clamp them; the last test covers paths too short or too irregular to have an obvious direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/path/PathSpline.h"
#include "engine/testing/ExpectNear.h"

namespace engine {
namespace {

using testing::ExpectNear;

// A square of side 10 on the ground, run anticlockwise as seen from above starting eastwards.
const std::vector<Vec3> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};

TEST(PathSplineTest, LinearLoopMeasuresAndWrapsDistances) {
  const PathSpline square(kSquare, true, PathShape::Linear);
  EXPECT_FLOAT_EQ(square.length(), 40);
  struct Case {
    float distance;
    Vec3 point;
    Vec3 direction;
  };
  // Distances outside 0 to 40 are brought back by whole laps: 45 becomes 5, -5 becomes 35, -85 +
  // 120 is also 35, and 400005 is 10000 laps plus 5. Exactly 40 is the start again, so its
  // direction is that of the first side.
  const Case cases[] = {
      {0, {0, 0, 0}, Vec3::Right()},     {5, {5, 0, 0}, Vec3::Right()},
      {15, {10, 0, 5}, Vec3::Forward()}, {25, {5, 0, 10}, Vec3::Left()},
      {35, {0, 0, 5}, Vec3::Back()},     {45, {5, 0, 0}, Vec3::Right()},
      {-5, {0, 0, 5}, Vec3::Back()},     {-85, {0, 0, 5}, Vec3::Back()},
      {40, {0, 0, 0}, Vec3::Right()},    {400005, {5, 0, 0}, Vec3::Right()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    // Near 400005 neighbouring floats lie 1/32 apart, so rounding while wrapping can cost about
    // that much; the tolerance leaves room for it.
    ExpectNear(square.PointAt(c.distance), c.point, 0.05f);
    ExpectNear(square.DirectionAt(c.distance), c.direction);
    const float wrapped = square.WrapDistance(c.distance);
    EXPECT_GE(wrapped, 0);
    EXPECT_LT(wrapped, 40);
  }
}

TEST(PathSplineTest, NormalIsTheRightHandSideAndRotationFacesAlongThePath) {
  const PathSpline square(kSquare, true, PathShape::Linear);
  // Heading east (+x) the right-hand side is south (-z); heading north it is east.
  ExpectNear(square.NormalAt(5), Vec3::Back());
  ExpectNear(square.NormalAt(15), Vec3::Right());
  // The rotation turns the forward axis onto the path's direction while up stays up.
  ExpectNear(square.RotationAt(5) * Vec3::Forward(), Vec3::Right());
  ExpectNear(square.RotationAt(5) * Vec3::Up(), Vec3::Up());
  ExpectNear(square.RotationAt(15) * Vec3::Forward(), Vec3::Forward());
}

TEST(PathSplineTest, OpenPathClampsAtItsEnds) {
  const PathSpline open(kSquare, false, PathShape::Linear);
  EXPECT_FLOAT_EQ(open.length(), 30);
  ExpectNear(open.PointAt(-3), kSquare.front());
  ExpectNear(open.PointAt(31), kSquare.back());
  // At the very end the direction is still that of the last side, not a zero vector.
  ExpectNear(open.DirectionAt(30), Vec3::Left());
  // On an open path the full length is a valid result, whereas a loop turns it into 0.
  EXPECT_FLOAT_EQ(open.WrapDistance(50), 30);
}

TEST(PathSplineTest, SmoothLoopPassesThroughEveryPointAndStaysBetweenNeighbours) {
  const PathSpline loop(kSquare, true);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const float start = loop.DistanceOfPoint(i);
    ExpectNear(loop.PointAt(start), kSquare[i], 1e-3f);
    // Along the chord from this point to the next, the curve never runs back or beyond.
    const Vec3& from = kSquare[i];
    const Vec3& to = kSquare[(i + 1) % 4];
    // The point after the last is point 0, whose own distance would be the start of the loop, so
    // the final stretch ends at the full length.
    const float end = i == 3 ? loop.length() : loop.DistanceOfPoint(i + 1);
    for (float d = start; d < end; d += 0.25f) {
      const Vec3 chord = to - from;
      // The fraction of the chord covered, ignoring any sideways bulge: a point 3 along and 1
      // beside a chord of 10 gives 30 / 100 = 0.3.
      const float along = Vec3::Dot(loop.PointAt(d) - from, chord) / chord.SqrMagnitude();
      EXPECT_GE(along, -1e-4f) << d;
      EXPECT_LE(along, 1 + 1e-4f) << d;
    }
  }
}

TEST(PathSplineTest, SmoothLoopIsContinuousAndClosed) {
  const PathSpline loop(kSquare, true);
  const float step = 0.01f;
  Vec3 previousPoint = loop.PointAt(0);
  Vec3 previousDirection = loop.DirectionAt(0);
  // One and a half laps, so the seam at the start is crossed on the way.
  for (float d = step; d < loop.length() * 1.5f; d += step) {
    const Vec3 point = loop.PointAt(d);
    const Vec3 direction = loop.DirectionAt(d);
    // A step in distance must move the point by no more than about the same length, which also
    // fails if distances are badly mapped onto the curve. ASSERT stops at the first jump instead
    // of reporting thousands of steps.
    ASSERT_LE(Vec3::Distance(point, previousPoint), step * 1.05f) << "a jump at " << d;
    ASSERT_LE(Vec3::Angle(direction, previousDirection), 1.0f) << "a kink at " << d;
    previousPoint = point;
    previousDirection = direction;
  }
  // Taken just short of the end, because the full length itself would wrap to 0 and compare the
  // start with itself.
  ExpectNear(loop.PointAt(loop.length() - 1e-3f), loop.PointAt(0), 1e-2f);
}

TEST(PathSplineTest, SmoothLengthConvergesAsTheSamplingGetsFiner) {
  std::vector<float> lengths;
  for (int samples : {2, 4, 8, 16, 32, 64, 128}) {
    lengths.push_back(PathSpline(kSquare, true, PathShape::Smooth, samples).length());
  }
  // Each round compares two successive gains, so it needs three lengths. With the samples doubled
  // each time, a gain must be less than half of the one before.
  for (size_t i = 2; i < lengths.size(); ++i) {
    const float change = lengths[i] - lengths[i - 1];
    const float before = lengths[i - 1] - lengths[i - 2];
    EXPECT_GE(change, 0) << "chords never overestimate a curve";
    EXPECT_LT(change, before * 0.5f);
  }
  // The default sampling has to be as good as 128 samples to within 0.01.
  EXPECT_NEAR(PathSpline(kSquare, true).length(), lengths.back(), 1e-2f);
  EXPECT_GT(lengths.back(), 40) << "the loop bulges beyond the square's corners";
}

TEST(PathSplineTest, ClosestDistanceFindsThePathPointNearest) {
  const PathSpline loop(kSquare, true);
  for (float d : {0.5f, 7.0f, 13.0f, 22.5f, 38.0f}) {
    SCOPED_TRACE(d);
    // The listed distances are positions on the 40 long square, scaled to the longer smooth loop
    // so they keep their share of the lap.
    const float expected = loop.WrapDistance(d * loop.length() / 40);
    EXPECT_NEAR(loop.ClosestDistance(loop.PointAt(expected)), expected, 1e-2f);
    // Half a unit along the normal, so the nearest path point is still the one it was moved from.
    const Vec3 beside = loop.PointAt(expected) + loop.NormalAt(expected) * 0.5f;
    EXPECT_NEAR(loop.ClosestDistance(beside), expected, 5e-2f);
  }
}

TEST(PathSplineTest, DegeneratePathsGiveFiniteAnswers) {
  const PathSpline empty;
  EXPECT_EQ(empty.length(), 0);
  ExpectNear(empty.PointAt(3), Vec3::Zero());
  ExpectNear(empty.DirectionAt(3), Vec3::Forward());
  EXPECT_EQ(empty.ClosestDistance({1, 2, 3}), 0);

  // One point has no length even when closed, so there is no lap to wrap by and the answer must be
  // 0.
  const PathSpline single({{1, 2, 3}}, true);
  ExpectNear(single.PointAt(10), {1, 2, 3});
  EXPECT_EQ(single.WrapDistance(10), 0);

  // A repeated point and a vertical stretch: directions and normals stay unit vectors.
  const PathSpline awkward({{0, 0, 0}, {0, 0, 0}, {0, 10, 0}, {5, 10, 0}}, true);
  for (float d = 0; d < awkward.length(); d += 0.5f) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(awkward.DirectionAt(d).Magnitude(), 1, 1e-4f);
    EXPECT_NEAR(awkward.NormalAt(d).Magnitude(), 1, 1e-4f);
    EXPECT_FALSE(std::isnan(awkward.PointAt(d).x));
  }
}

}  // namespace
}  // namespace engine
