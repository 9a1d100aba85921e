/*
 * Checks what space 2D colliders cover, which body they belong to, how they react to changes at
 * run time, and how they bounce. Tests build shapes on spawned objects and either query points
 * directly or run 0.02 s frames and look at where things come to rest. Point queries are often
 * made right after a change, with no frame in between, so they must already see the new shape or
 * place. Shapes that can't be built are reported in the log and take no space, while the world
 * keeps running.
 */
#include <algorithm>
#include <functional>
#include <ostream>

#include "Physics2DTest.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace engine::test {
namespace {

using ColliderTest = Physics2DTest;

struct ShapeCase {
  const char* name;
  // Adds the collider to an object that has already been placed, turned and scaled.
  std::function<void(Object&)> add;
  std::vector<Vec2> inside;
  std::vector<Vec2> outside;
};
std::ostream& operator<<(std::ostream& out, const ShapeCase& c) {
  return out << c.name;
}

class ShapeTest : public Physics2DTest, public ::testing::WithParamInterface<ShapeCase> {};

// The object sits at (10, 0), turned 90 degrees and scaled by 2, so every shape shows the
// offset, the turn and the scale. Points are given in the object's own space.
TEST_P(ShapeTest, CoversExactlyItsOutline) {
  const ShapeCase& c = GetParam();
  Object& object = Spawn("Shape", {10, 0});
  object.transform().SetEulerAngles(Vec3(0, 0, 90));
  object.transform().SetLocalScale(Vec3(2, 2, 1));
  c.add(object);
  for (Vec2 local : c.inside) {
    // For example, local (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 2).
    const Vec3 at = object.transform().TransformPoint(Vec3(local.x, local.y, 0));
    EXPECT_NE(physics.OverlapPoint({at.x, at.y}), nullptr) << local.x << "," << local.y;
  }
  for (Vec2 local : c.outside) {
    const Vec3 at = object.transform().TransformPoint(Vec3(local.x, local.y, 0));
    EXPECT_EQ(physics.OverlapPoint({at.x, at.y}), nullptr) << local.x << "," << local.y;
  }
  // A valid shape must not leave a message in the log.
  EXPECT_TRUE(harness.log().entries().empty());
}

// The test points lie close to either side of each outline, mostly 0.05 away, so a small error in
// size, offset or turn makes one of them fail.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(ShapeCase{"Box",
                                [](Object& o) {
                                  auto& box = o.AddComponent<BoxCollider2D>();
                                  box.SetSize({2, 1});
                                  // The box now covers x from 0 to 2 and y from -0.5 to 0.5 in
                                  // local space.
                                  box.SetOffset({1, 0});
                                },
                                {{0.05f, 0.45f}, {1.95f, -0.45f}, {1, 0}},
                                {{-0.05f, 0}, {2.05f, 0}, {1, 0.55f}}},
                      ShapeCase{"Circle",
                                [](Object& o) {
                                  auto& circle = o.AddComponent<CircleCollider2D>();
                                  circle.SetRadius(0.5f);
                                  // Centred on (0, 1), so (0.4, 1.4) is 0.57 away and outside,
                                  // although it lies within the bounding square.
                                  circle.SetOffset({0, 1});
                                },
                                {{0, 1.45f}, {0.45f, 1}},
                                {{0, 1.55f}, {0.4f, 1.4f}, {0, 0}}},
                      ShapeCase{"CapsuleVertical",
                                [](Object& o) {
                                  // The round ends have a radius of 0.5 around y = 1 and y = -1.
                                  // The corner point (0.45, 1.45) is 0.64 from the upper centre
                                  // and so outside.
                                  o.AddComponent<CapsuleCollider2D>().SetSize({1, 3});
                                },
                                {{0, 1.45f}, {0.45f, 0}, {0.45f, 0.95f}},
                                // The corners of its bounding box are outside the round ends.
                                {{0.45f, 1.45f}, {0, 1.55f}, {0.55f, 0}}},
                      ShapeCase{"CapsuleHorizontal",
                                [](Object& o) {
                                  auto& capsule = o.AddComponent<CapsuleCollider2D>();
                                  capsule.SetSize({3, 1});
                                  // Turns the long side along x, with the round ends at the left
                                  // and right.
                                  capsule.SetDirection(CapsuleDirection2D::Horizontal);
                                },
                                {{1.45f, 0}, {0, 0.45f}},
                                {{1.45f, 0.45f}, {1.55f, 0}}},
                      ShapeCase{
                          "Polygon",
                          [](Object& o) {
                            // The slanted side is where x + y = 1, so a sum of 0.9 is inside and
                            // 1.1 is outside.
                            o.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {0, 1}});
                          },
                          {{0.1f, 0.1f}, {0.45f, 0.45f}},
                          {{0.55f, 0.55f}, {-0.05f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, EdgeIsSolidFromBothSides) {
  Object& edge = Spawn("Edge", {0, 0});
  // Both circles meet the flat stretch left of x = 0, where the edge lies at y = 0.
  edge.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, 0}, {5, 0.5f}});
  Object& above = Spawn("Above", {-2, 2});
  Body(above);
  Circle(above, 0.25f);
  Object& below = Spawn("Below", {-2, -2});
  Rigidbody2D& rising = Body(below);
  Circle(below, 0.25f);
  // A negative scale makes this body fall upwards, so it reaches the edge from below.
  rising.SetGravityScale(-1);
  harness.RunFrames(100);
  // Each circle rests with its centre one radius from the line, on the side it came from.
  EXPECT_NEAR(At(above).y, 0.25f, 0.02f);
  EXPECT_NEAR(At(below).y, -0.25f, 0.02f);
}

TEST_F(ColliderTest, ChildCollidersMoveWithTheNearestBodyAbove) {
  Object& parent = Spawn("Parent", {0, 0});
  Rigidbody2D& body = Body(parent);
  Object& child = Spawn("Child", {1, 0}, &parent.transform());
  BoxCollider2D& box = Box(child, {0.5f, 0.5f});
  // The child has no body of its own, so its collider joins the parent's.
  EXPECT_EQ(box.attachedRigidbody(), &body);
  harness.RunFrames(25);
  // 25 steps of free fall cover about 1.28 units.
  EXPECT_LT(At(child).y, -0.5f);
  EXPECT_EQ(physics.OverlapPoint(At(child)), &box);

  // Its own body takes it over; when that goes, the parent's does again.
  Rigidbody2D& own = Body(child, BodyType2D::Static);
  EXPECT_EQ(box.attachedRigidbody(), &own);
  // The collider changes hands at once; no frame runs before the next check.
  world.Destroy(own);
  EXPECT_EQ(box.attachedRigidbody(), &body);
}

TEST_F(ColliderTest, ACollidersBodyComesAndGoesAtRunTime) {
  Object& crate = Spawn("Crate", {0, 0});
  BoxCollider2D& box = Box(crate);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  Rigidbody2D& body = Body(crate);
  EXPECT_EQ(box.attachedRigidbody(), &body);
  harness.RunFrames(25);
  const Vec2 stopped = At(crate);
  EXPECT_LT(stopped.y, -0.5f);
  // Without a body the collider stays in the world but no longer falls, hence the exact comparison
  // of y below.
  world.Destroy(body);
  harness.RunFrames(25);
  EXPECT_EQ(At(crate).y, stopped.y);
  EXPECT_EQ(physics.OverlapPoint(stopped), &box);
}

TEST_F(ColliderTest, AStaticColliderFollowsItsTransformAndWakesWhatRestsOnIt) {
  Object& shelf = Spawn("Shelf", {0, 0});
  Box(shelf, {4, 0.5f});
  // Half the shelf's 0.5 plus half the crate's 1 is 0.75, so the crate starts out resting on the
  // shelf.
  Object& crate = Spawn("Crate", {0, 0.75f});
  Rigidbody2D& body = Body(crate);
  Box(crate);
  harness.RunFrames(150);
  // The crate has to be asleep here, or its fall would not show that moving the shelf woke it.
  ASSERT_FALSE(body.IsAwake());
  MoveTo(shelf, {10, 0});
  // The crate above reaches down only to 0.25, so the origin is empty once the shelf has left.
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(physics.OverlapPoint({10, 0}), nullptr);
  harness.RunFrames(25);
  EXPECT_LT(At(crate).y, 0);
}

TEST_F(ColliderTest, RemovingASupportWakesWhatRestedOnIt) {
  Object& shelf = Spawn("Shelf", {0, 0});
  Box(shelf, {4, 0.5f});
  Object& crate = Spawn("Crate", {0, 0.75f});
  Rigidbody2D& body = Body(crate);
  Box(crate);
  harness.RunFrames(150);
  ASSERT_FALSE(body.IsAwake());
  // Unlike the moved shelf, this one vanishes altogether, and the sleeping crate must still
  // notice.
  world.Destroy(shelf);
  harness.RunFrames(25);
  EXPECT_LT(At(crate).y, 0);
}

TEST_F(ColliderTest, ScalingTheTransformResizesTheShape) {
  Object& object = Spawn("Grower", {0, 0});
  Box(object);
  // The box reaches 0.5 from its centre, and 1 after the scaling.
  EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), nullptr);
  object.transform().SetLocalScale(Vec3(2, 2, 2));
  EXPECT_NE(physics.OverlapPoint({0.9f, 0}), nullptr);
}

struct BadShapeCase {
  const char* name;
  std::function<void(Object&)> add;
  // Text that has to occur in a logged error, given in part for some cases.
  const char* message;
};
std::ostream& operator<<(std::ostream& out, const BadShapeCase& c) {
  return out << c.name;
}

class BadShapeTest : public Physics2DTest, public ::testing::WithParamInterface<BadShapeCase> {};

TEST_P(BadShapeTest, IsReportedWithTheObjectAndTakesNoSpace) {
  const BadShapeCase& c = GetParam();
  Object& parent = Spawn("Level", {0, 0});
  // Nested under a parent so that the report has to give the whole path, Level/Thing.
  Object& object = Spawn("Thing", {0, 0}, &parent.transform());
  c.add(object);
  EXPECT_TRUE(harness.log().ContainsError(c.message)) << harness.log().entries().size();
  // The origin is where the shape would have been if it had been built.
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  // Two frames run with the unusable collider still attached, to exercise the simulation with it
  // present.
  harness.RunFrames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapeTest,
    ::testing::Values(
        BadShapeCase{"FlatBox",
                     [](Object& o) {
                       o.AddComponent<BoxCollider2D>().SetSize({0, 1});
                     },
                     "BoxCollider2D on 'Level/Thing': size must be positive"},
        BadShapeCase{"ZeroScale",
                     [](Object& o) {
                       // The box's own size stays valid; only the scaled width becomes 0, which is
                       // why the message differs from FlatBox.
                       o.transform().SetLocalScale(Vec3(0, 1, 1));
                       o.AddComponent<BoxCollider2D>();
                     },
                     "BoxCollider2D on 'Level/Thing': is too thin"},
        BadShapeCase{"NegativeRadius",
                     [](Object& o) { o.AddComponent<CircleCollider2D>().SetRadius(-1); },
                     "CircleCollider2D on 'Level/Thing': radius must be positive"},
        BadShapeCase{"TwoPointPolygon",
                     [](Object& o) {
                       o.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 1}});
                     },
                     "needs 3 to 8 points, has 2"},
        BadShapeCase{"NinePointPolygon",
                     [](Object& o) {
                       std::vector<Vec2> points;
                       // Nine points on a circle, 0.7 radians apart, so the last is at 5.6 and
                       // still within one turn. The outline is a proper convex one and only the
                       // number of points is wrong.
                       for (int i = 0; i < 9; ++i)
                         points.push_back({std::cos(i * 0.7f), std::sin(i * 0.7f)});
                       o.AddComponent<PolygonCollider2D>().SetPoints(points);
                     },
                     "needs 3 to 8 points, has 9"},
        BadShapeCase{"PolygonInALine",
                     [](Object& o) {
                       // Three points are enough in number, but they lie on one line.
                       o.AddComponent<PolygonCollider2D>().SetPoints({{-1, -1}, {0, 0}, {1, 1}});
                     },
                     "points enclose no area"},
        BadShapeCase{"OnePointEdge",
                     [](Object& o) {
                       o.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}});
                     },
                     "EdgeCollider2D on 'Level/Thing': needs at least 2 points"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BounceCase {
  const char* name;
  // The bounciness given to the ball's shape, and below it the one given to the floor's.
  float ball;
  float floor;
  // Bounds of the height the ball climbs back to after its first bounce, as a share of the drop.
  float lowest;
  float highest;
};
std::ostream& operator<<(std::ostream& out, const BounceCase& c) {
  return out << c.name;
}

class BounceTest : public Physics2DTest, public ::testing::WithParamInterface<BounceCase> {};

// A ball dropped 4 units onto a floor climbs back to about bounciness squared of the drop.
TEST_P(BounceTest, ABallClimbsBackAsTheBouncierShapeSays) {
  const BounceCase& c = GetParam();
  Object& floor = Spawn("Floor", {0, -0.5f});
  Box(floor, {20, 1}).SetBounciness(c.floor);
  // With a radius of 0.5 and the floor's top at 0, the ball touches down at y = 0.5, after a drop
  // of 4.
  Object& ball = Spawn("Ball", {0, 4.5f});
  Rigidbody2D& body = Body(ball);
  Circle(ball).SetBounciness(c.ball);
  // Down to the floor, then as high as it goes.
  ASSERT_TRUE(harness.RunUntil([&] { return At(ball).y < 1; }, 2));
  // Waits for the impact to stop or reverse the fall. The ball must already be falling, as at the
  // very start a speed of 0 would end the wait at once.
  harness.RunUntil([&] { return body.velocity().y >= 0; }, 1);
  float highest = At(ball).y;
  harness.RunUntil(
      [&] {
        // Follows the climb until the ball falls again. A ball that does not bounce may never do
        // so, so the 2 s limit can end this and the result is not checked.
        highest = std::max(highest, At(ball).y);
        return body.velocity().y < 0;
      },
      2);
  // A climb to y = 3.06, for example, is 2.56 of the 4 units, a share of 0.64.
  const float share = (highest - 0.5f) / 4.0f;
  EXPECT_GE(share, c.lowest);
  EXPECT_LE(share, c.highest);
}

// The bouncier shape decides, so 0.8 on either the ball or the floor has the same bounds around
// 0.8 squared, 0.64. The full bounce has some room on both sides of 1 because the motion goes in
// steps.
INSTANTIATE_TEST_SUITE_P(Bounciness, BounceTest,
                         ::testing::Values(BounceCase{"Dead", 0, 0, 0, 0.01f},
                                           BounceCase{"Lively", 0.8f, 0, 0.55f, 0.7f},
                                           BounceCase{"TheFloorBounces", 0, 0.8f, 0.55f, 0.7f},
                                           BounceCase{"Full", 1, 0, 0.9f, 1.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, ANewBouncinessTakesEffectOnAShapeAlreadyTouching) {
  Object& floor = Spawn("Floor", {0, -0.5f});
  BoxCollider2D& ground = Box(floor, {20, 1});
  Object& ball = Spawn("Ball", {0, 0.5f});
  Rigidbody2D& body = Body(ball);
  Circle(ball);
  // Lets the ball settle, so the contact exists before the floor's bounciness changes.
  harness.RunFrames(10);
  ground.SetBounciness(1);
  body.SetVelocity({0, -5});
  harness.RunFrames(2);
  // Thrown down at 5 against full bounciness, the ball must come back at nearly that speed; a
  // contact that kept its old value would leave it lying.
  EXPECT_GT(body.velocity().y, 4);
}

}  // namespace
}  // namespace engine::test
