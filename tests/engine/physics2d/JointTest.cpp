/*
 * Simulates small groups of bodies held by hinge, distance and fixed joints, then checks the
 * positions, angles and component states they end up with. A test spawns objects, adds joints,
 * runs a number of 0.02 s frames and compares the result within a tolerance that leaves room for
 * solver error. Chain builds the hinged rope that several of the tests start from.
 */
#include "Physics2DTest.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"

namespace engine::test {
namespace {

class JointTest : public Physics2DTest {
 protected:
  // A static hook at the origin and `count` links of `length` hanging below it, each hinged to
  // the one above at its top.
  std::vector<Object*> Chain(int count, float length = 0.5f) {
    Object& hook = Spawn("Hook", {0, 0});
    Rigidbody2D* above = &Body(hook, BodyType2D::Static);
    std::vector<Object*> links;
    for (int i = 0; i < count; ++i) {
      // Centres are placed so that the ends meet: with a length of 0.5 they are at y = -0.25,
      // -0.75, -1.25, and the top of one link is the bottom of the one before.
      Object& link = Spawn("Link" + std::to_string(i), {0, -length * (i + 0.5f)});
      Rigidbody2D& body = Body(link);
      // Only 90% of the length is solid, which leaves a gap of 0.05 between the boxes of two 0.5
      // links hanging straight.
      Box(link, {0.1f, length * 0.9f});
      auto& hinge = link.AddComponent<HingeJoint2D>();
      hinge.SetAnchor({0, length / 2});
      hinge.SetConnectedBody(above);
      above = &body;
      links.push_back(&link);
    }
    return links;
  }
};

TEST_F(JointTest, AHingeChainHangsFromItsHookLikeARope) {
  std::vector<Object*> links = Chain(6);
  // A push sideways; the chain swings but stays joined at every hinge.
  links.back()->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  harness.RunFrames(100);
  // Starts at the hook, then takes the bottom end of the link just checked, so an error at one
  // hinge doesn't add up along the chain.
  Vec2 hingeAbove{0, 0};
  for (Object* link : links) {
    const Vec3 top = link->transform().TransformPoint(Vec3(0, 0.25f, 0));
    EXPECT_NEAR(top.x, hingeAbove.x, 0.02f) << link->name();
    EXPECT_NEAR(top.y, hingeAbove.y, 0.02f) << link->name();
    const Vec3 bottom = link->transform().TransformPoint(Vec3(0, -0.25f, 0));
    hingeAbove = {bottom.x, bottom.y};
  }
  // Hanging straight, the last of six links has its centre at -0.5 * 5.5 = -2.75; the bound of -2
  // leaves room for the swing.
  EXPECT_LT(At(*links.back()).y, -2.0f);
  EXPECT_TRUE(links.back()->GetComponent<HingeJoint2D>()->connected());
}

TEST_F(JointTest, ADestroyedJointLetsItsBodyFall) {
  std::vector<Object*> links = Chain(2);
  harness.RunFrames(10);
  const float hanging = At(*links[1]).y;
  EXPECT_NEAR(hanging, -0.75f, 0.02f);
  world.Destroy(*links[1]->GetComponent<HingeJoint2D>());
  harness.RunFrames(25);
  EXPECT_LT(At(*links[1]).y, hanging - 1);
  EXPECT_NEAR(At(*links[0]).y, -0.25f, 0.02f);
}

TEST_F(JointTest, CuttingALinkBreaksTheJointsOnBothSidesOfIt) {
  std::vector<Object*> links = Chain(4);
  harness.RunFrames(10);
  // Link1 holds the hinge to Link0, and Link2's hinge has Link1 as its connected body. That second
  // hinge has to be gone at once, with no frame run in between.
  world.Destroy(*links[1]);
  EXPECT_EQ(links[2]->GetComponent<HingeJoint2D>(), nullptr);
  EXPECT_NE(links[3]->GetComponent<HingeJoint2D>(), nullptr);
  harness.RunFrames(25);
  EXPECT_NEAR(At(*links[0]).y, -0.25f, 0.02f);
  EXPECT_LT(At(*links[3]).y, -3.0f);
  // What is left below the cut still hangs together.
  EXPECT_NEAR(Vec2::Distance(At(*links[2]), At(*links[3])), 0.5f, 0.02f);
}

TEST_F(JointTest, AConnectedBodyDestroyedBeforeTheJointIsMadeBreaksIt) {
  Object& anchor = Spawn("Anchor", {0, 0});
  Rigidbody2D& anchorBody = Body(anchor, BodyType2D::Static);
  Object& weight = Spawn("Weight", {0, -1});
  Body(weight);
  Circle(weight);
  weight.AddComponent<HingeJoint2D>().SetConnectedBody(&anchorBody);
  // No frame has run since the hinge was added, so it loses its connected body before the first
  // step.
  world.Destroy(anchor);
  harness.RunFrames(1);
  EXPECT_EQ(weight.GetComponent<HingeJoint2D>(), nullptr);
}

TEST_F(JointTest, AJointAddedAtRunTimeTakesTheSettingsOfItsFrame) {
  // Set up right after adding, as game code does: no automatic anchor, an explicit gap.
  std::vector<Object*> links = Chain(1);
  Object& weight = Spawn("Weight", {0.3f, -1.5f});
  Body(weight);
  Circle(weight, 0.2f);
  harness.RunFrames(1);
  auto& hinge = weight.AddComponent<HingeJoint2D>();
  hinge.SetAutoConfigureConnectedAnchor(false);
  hinge.SetConnectedBody(links[0]->GetComponent<Rigidbody2D>());
  // Anchored at its centre, so the weight's position can be compared directly with the point on
  // the link. That point starts at y = -0.25 - 0.6 = -0.85, and the joint has to draw the weight
  // there from (0.3, -1.5).
  hinge.SetAnchor({0, 0});
  hinge.SetConnectedAnchor({0, -0.6f});
  harness.RunFrames(150);
  const Vec3 expected = links[0]->transform().TransformPoint(Vec3(0, -0.6f, 0));
  EXPECT_NEAR(At(weight).x, expected.x, 0.02f);
  EXPECT_NEAR(At(weight).y, expected.y, 0.02f);
  EXPECT_EQ(hinge.connectedAnchor(), Vec2(0, -0.6f));
}

TEST_F(JointTest, AHingeWithoutAConnectedBodyHoldsToItsWorldPoint) {
  Object& pendulum = Spawn("Pendulum", {1, 0});
  Body(pendulum);
  Circle(pendulum, 0.1f);
  auto& hinge = pendulum.AddComponent<HingeJoint2D>();
  // The anchor lies at (1, 0) + (-1, 0) = (0, 0) in the world, which is what the connected anchor
  // must read when there is no connected body.
  hinge.SetAnchor({-1, 0});
  harness.RunFrames(100);
  EXPECT_EQ(hinge.connectedAnchor(), Vec2(0, 0));
  EXPECT_NEAR(Vec2::Distance(At(pendulum), {0, 0}), 1, 0.01f);
}

TEST_F(JointTest, HingeLimitsStopTheTurnAndTheMotorDrivesIt) {
  Object& door = Spawn("Door", {0, 0});
  Rigidbody2D& body = Body(door);
  body.SetGravityScale(0);
  Box(door, {1, 0.1f});
  auto& hinge = door.AddComponent<HingeJoint2D>();
  hinge.SetMotor(true, 90, 1000);
  // 90 degrees per second for 50 frames of 0.02 s makes 90 degrees; gravity is off, so only the
  // motor turns the door.
  harness.RunFrames(50);
  EXPECT_NEAR(hinge.jointAngle(), 90, 3);
  hinge.SetLimits(true, -30, 120);
  // Two more seconds at that speed would reach 270 degrees, so the upper limit has to stop it.
  harness.RunFrames(100);
  EXPECT_NEAR(hinge.jointAngle(), 120, 2);
  hinge.SetMotor(true, -90, 1000);
  harness.RunFrames(150);
  EXPECT_NEAR(hinge.jointAngle(), -30, 2);
}

TEST_F(JointTest, ADistanceJointHoldsItsLengthOrAtMostIt) {
  Object& top = Spawn("Top", {0, 0});
  Rigidbody2D& topBody = Body(top, BodyType2D::Static);
  Object& rigid = Spawn("Rigid", {0, -2});
  Body(rigid).SetGravityScale(-1);  // pulls towards the top
  Circle(rigid, 0.1f);
  rigid.AddComponent<DistanceJoint2D>().SetConnectedBody(&topBody);
  Object& slack = Spawn("Slack", {3, -2});
  Body(slack).SetGravityScale(-1);
  Circle(slack, 0.1f);
  auto& rope = slack.AddComponent<DistanceJoint2D>();
  rope.SetConnectedBody(&topBody);
  rope.SetMaxDistanceOnly(true);
  rope.SetAutoConfigureDistance(false);
  // It starts sqrt(9 + 4), about 3.6, from the top, so there is slack. Rising straight up, it
  // would use up the 4 units near y = sqrt(16 - 9), about 2.6.
  rope.SetDistance(4);
  harness.RunFrames(50);
  EXPECT_NEAR(Vec2::Distance(At(rigid), {0, 0}), 2, 0.02f);
  // The slack rope let it rise until it ran out.
  EXPECT_GT(At(slack).y, -2 + 0.5f);
  EXPECT_LE(Vec2::Distance(At(slack), {0, 0}), 4.02f);
}

TEST_F(JointTest, AFixedJointKeepsTwoBodiesInTheirPose) {
  Object& left = Spawn("Left", {0, 0});
  Rigidbody2D& leftBody = Body(left);
  Box(left);
  Object& right = Spawn("Right", {1.5f, 0.5f});
  Body(right);
  Circle(right, 0.25f);
  right.AddComponent<FixedJoint2D>().SetConnectedBody(&leftBody);
  leftBody.SetAngularVelocity(180);
  harness.RunFrames(50);
  // Measured in the left body's space, because the pair falls and turns as a whole.
  const Vec3 local = left.transform().InverseTransformPoint(right.transform().position());
  EXPECT_NEAR(local.x, 1.5f, 0.02f);
  EXPECT_NEAR(local.y, 0.5f, 0.02f);
  EXPECT_LT(At(left).y, -3);
}

TEST_F(JointTest, AJointWaitsWhileABodyIsDisabledAndNeedsABodyOfItsOwn) {
  std::vector<Object*> links = Chain(2);
  harness.RunFrames(1);
  auto* hinge = links[1]->GetComponent<HingeJoint2D>();
  ASSERT_TRUE(hinge->connected());
  // Disabling the body suspends the joint at once but keeps its component, unlike destroying the
  // body's object.
  links[0]->GetComponent<Rigidbody2D>()->SetEnabled(false);
  EXPECT_FALSE(hinge->connected());
  EXPECT_NE(links[1]->GetComponent<HingeJoint2D>(), nullptr);
  links[0]->GetComponent<Rigidbody2D>()->SetEnabled(true);
  harness.RunFrames(1);
  EXPECT_TRUE(hinge->connected());

  Object& loose = Spawn("Loose", {5, 0});
  loose.AddComponent<HingeJoint2D>();
  harness.RunFrames(3);
  EXPECT_EQ(harness.log().Count("HingeJoint2D on 'Loose': needs an enabled Rigidbody2D"), 1);
}

}  // namespace
}  // namespace engine::test
