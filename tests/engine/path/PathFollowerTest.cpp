/*
 * Runs a path and its follower from an authored scene and checks measured lengths, points along
 * the path and the follower's motion over game time. SetUp loads the scene and looks up the two
 * components that the tests then change directly. Lengths and points are asked for again right
 * after a change, without running a frame, so they must reflect the path's current points and
 * children.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/path/RegisterPathComponents.h"
#include "engine/testing/ExpectNear.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

using testing::ExpectNear;
constexpr float kTolerance = 1e-3f;

testing::World::Options Folders() {
  testing::World::Options options;
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine/path"};
  return options;
}

class PathFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPathComponents();
    ASSERT_TRUE(harness.LoadScene("PathLoop"));
    // The message reads the first entry, which is fine because it is evaluated only when the log
    // is not empty.
    ASSERT_TRUE(harness.log().entries().empty()) << harness.log().entries().front().message;
    road = world.Find("Road")->GetComponent<Path>();
    ball = world.Find("Ball")->GetComponent<PathFollower>();
  }

  testing::World harness{Folders()};
  World& world = harness.world();
  Path* road = nullptr;
  PathFollower* ball = nullptr;
};

TEST_F(PathFollowerTest, AuthoredPathIsInWorldSpace) {
  EXPECT_FLOAT_EQ(road->length(), 40);
  // The square starts at (100, 0, 0) with sides of 10, so 15 units lie 5 along its second side.
  ExpectNear(road->PointAt(15), {110, 0, 5}, kTolerance);
  EXPECT_EQ(ball->path.get(), road);
}

TEST_F(PathFollowerTest, FollowerTravelsSpeedTimesGameTimeAndLoops) {
  // The load frame moved one frame already. At 10 per second plus 5 ahead, after 60 frames the
  // ball is at 15 (mid east edge), after 180 at 35 (west edge), after 360 at 65, a lap and 25
  // (north edge); always 2 to the right of travel.
  struct Case {
    // Added to the frames already run: 1 + 59 = 60, then 180, then 360.
    int moreFrames;
    Vec3 position;
    Vec3 forward;
  };
  const Case cases[] = {
      {59, {110 + 2, 0, 5}, Vec3::Forward()},
      {120, {100 - 2, 0, 5}, Vec3::Back()},
      {180, {105, 0, 10 + 2}, Vec3::Left()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moreFrames);
    harness.RunFrames(c.moreFrames);
    ExpectNear(ball->transform().position(), c.position, kTolerance);
    ExpectNear(ball->transform().forward(), c.forward, kTolerance);
  }
  // After 360 frames it has covered 60 units, more than the 40 of a lap.
  EXPECT_LT(ball->distance, road->length()) << "the travelled distance stays wrapped";
}

TEST_F(PathFollowerTest, StopsWhenGameTimeStops) {
  const Vec3 before = ball->transform().position();
  world.clock().SetTimeScale(0);
  harness.RunFrames(30);
  ExpectNear(ball->transform().position(), before, kTolerance);
}

TEST_F(PathFollowerTest, PathFollowsItsObjectAndItsChildren) {
  road->transform().SetPosition({0, 0, 0});
  ExpectNear(road->PointAt(5), {5, 0, 0}, kTolerance);

  Path& track = *world.Find("Track")->GetComponent<Path>();
  EXPECT_FLOAT_EQ(track.length(), 12);
  world.Find("Track/C")->transform().SetPosition({4, 0, -3});
  EXPECT_FLOAT_EQ(track.length(), 12);
  // 4 units along x to the corner, then 1.5 of the 3 towards C. Closed, the sides are 4, 3 and 5,
  // which make 12.
  ExpectNear(track.PointAt(5.5f), {4, 0, -1.5f}, kTolerance);
  world.CreateObject("D", &track.transform()).transform().SetPosition({0, 0, -3});
  // D completes a rectangle of 4 by 3.
  EXPECT_FLOAT_EQ(track.length(), 14);
  // Reordered to C, A, B, D: the crossing diagonals make it longer.
  world.Find("Track/C")->transform().SetSiblingIndex(0);
  // The legs are now 5, 4, 5 and 4.
  EXPECT_FLOAT_EQ(track.length(), 18);

  road->points.pop_back();
  road->closed = false;
  // Three corners left open keep two sides of 10.
  EXPECT_FLOAT_EQ(road->length(), 20);
}

TEST_F(PathFollowerTest, FollowerWithoutPathStaysPut) {
  ball->path = nullptr;
  ball->transform().SetPosition({1, 2, 3});
  harness.RunFrames(5);
  ExpectNear(ball->transform().position(), {1, 2, 3}, kTolerance);
}

}  // namespace
}  // namespace engine
