/*
 * Checks which contact callbacks reach which listeners, and in what order, when colliders meet,
 * part, are moved by hand or vanish. Listeners record their calls as text, and a test can hook in
 * a reaction that removes objects or throws in the middle of the dispatch. The removal tests then
 * insist that whatever stays behind hears an exit, while whatever was removed hears nothing more.
 * Pairs without a dynamic body and colliders sharing one body have tests of their own. Setups are
 * kept small so that the exact list of events can be compared.
 */
#include <ostream>
#include <stdexcept>

#include "Physics2DTest.h"

namespace engine::test {
namespace {

using ContactCallbackTest = Physics2DTest;

TEST_F(ContactCallbackTest, BothSidesOfATriggerGetEnterStayAndExit) {
  Object& zone = Spawn("Zone", {0, 0});
  // The last argument makes the box a trigger, so the ball falls through it instead of landing.
  Box(zone, {4, 1}, true);
  ContactLog& zoneLog = Listen(zone);
  Object& ball = Spawn("Ball", {0, 2});
  Body(ball);
  Circle(ball, 0.25f);
  ContactLog& ballLog = Listen(ball);
  // In 60 steps the ball falls about 7.2, far below the zone, so the exit is certain to have
  // happened.
  harness.RunFrames(60);
  EXPECT_EQ(zoneLog.Changes(), (Events{"trigger enter Ball", "trigger exit Ball"}));
  EXPECT_EQ(ballLog.Changes(), (Events{"trigger enter Zone", "trigger exit Zone"}));
  EXPECT_GT(zoneLog.Count("trigger stay Ball"), 2);
  // Both sides are told in the same steps, so the counts match whatever the number is.
  EXPECT_EQ(zoneLog.Count("trigger stay Ball"), ballLog.Count("trigger stay Zone"));
  // With the enter first and the exit last, the stays can only lie between them.
  EXPECT_EQ(zoneLog.events.front(), "trigger enter Ball");
  EXPECT_EQ(zoneLog.events.back(), "trigger exit Ball");
}

TEST_F(ContactCallbackTest, BothSidesOfACollisionGetPointsNormalsAndImpactVelocity) {
  Object& ground = Spawn("Ground", {0, 0});
  Box(ground, {10, 1});
  ContactLog& groundLog = Listen(ground);
  Object& ball = Spawn("Ball", {0, 2});
  Rigidbody2D& body = Body(ball);
  // The ground's top is at 0.5, so this ball rests at y = 1 after falling one unit, which takes
  // about 0.45 s of the 0.8 s run.
  Circle(ball, 0.5f);
  ContactLog& ballLog = Listen(ball);
  harness.RunFrames(40);
  // No exit yet: the landing must not flicker between touching and apart. An enter must also exist
  // before its record is read below.
  ASSERT_EQ(ballLog.Changes(), (Events{"collision enter Ground"}));
  ASSERT_EQ(groundLog.Changes(), (Events{"collision enter Ball"}));
  EXPECT_GT(ballLog.Count("collision stay Ground"), 0);

  const Collision2D& hit = ballLog.enters.front();
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts.front().point.y, 0.5f, 0.02f);
  // The normal points towards the collider that receives the call: up for the ball, down for the
  // ground.
  EXPECT_NEAR(hit.contacts.front().normal.y, 1, 1e-4f);
  // The ground has no body, so the other side's body is null.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // Falling about a metre: it met the ground at about 4.4 units per second.
  EXPECT_NEAR(hit.relativeVelocity.y, 4.4f, 0.3f);
  const Collision2D& felt = groundLog.enters.front();
  EXPECT_NEAR(felt.contacts.front().normal.y, -1, 1e-4f);
  // The velocity is that of the other side minus one's own. The ball falls at -4.4, so it is told
  // 0 - (-4.4) = 4.4 and the ground is told -4.4.
  EXPECT_NEAR(felt.relativeVelocity.y, -hit.relativeVelocity.y, 1e-6f);
  EXPECT_EQ(felt.rigidbody, &body);

  // Rising at 8 for 0.2 s lifts the ball by more than 1, well clear of the ground.
  body.SetVelocity({0, 8});
  harness.RunFrames(10);
  EXPECT_EQ(ballLog.Changes().back(), "collision exit Ground");
  EXPECT_EQ(groundLog.Changes().back(), "collision exit Ball");
}

// Two trigger zones that each take the ball: whichever runs first removes it, and the other must
// not count it in the same step.
struct RemovalCase {
  const char* name;
  // Called from inside a contact callback, while the step's other events are still waiting to be
  // sent.
  std::function<void(World&, Object&)> remove;
};
std::ostream& operator<<(std::ostream& out, const RemovalCase& c) {
  return out << c.name;
}

class RemovalTest : public Physics2DTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, NothingReachesAnObjectRemovedEarlierInTheStep) {
  int caught = 0;
  std::vector<ContactLog*> zones;
  // Side by side, apart, with the ball across the gap.
  for (float x : {-0.6f, 0.6f}) {
    // The zones cover -1.1 to -0.1 and 0.1 to 1.1. The ball reaches from -0.25 to 0.25, so it
    // overlaps both from the first step and two enters are due together.
    Object& zone = Spawn(x < 0 ? "ZoneA" : "ZoneB", {x, 0});
    Box(zone, {1, 1}, true);
    ContactLog& log = Listen(zone);
    log.react = [&](const std::string& event, Collider2D& other) {
      // The zone also hears the exit that the removal causes; reacting to it would remove the ball
      // a second time.
      if (event != "trigger enter") return;
      ++caught;
      GetParam().remove(world, other.object());
    };
    zones.push_back(&log);
  }
  Object& ball = Spawn("Ball", {0, 0});
  Body(ball).SetGravityScale(0);
  Circle(ball, 0.25f);
  // Counted outside the ball, which may be gone by the time it is read.
  int ballCalls = 0;
  Listen(ball).react = [&](const std::string&, Collider2D&) { ++ballCalls; };
  // More than the one step needed, so that a late enter in the second zone would be noticed too.
  harness.RunFrames(3);
  EXPECT_EQ(caught, 1);
  // Zero also means that the zone is told before the ball, which is gone when its own turn would
  // come.
  EXPECT_EQ(ballCalls, 0);
  // The zone that caught it hears it leave; the other never heard of it.
  const bool firstCaught = !zones[0]->events.empty();
  // Which zone comes first is not assumed: the one with events is taken as the catcher.
  EXPECT_EQ(zones[firstCaught ? 0 : 1]->events,
            (Events{"trigger enter Ball", "trigger exit Ball"}));
  EXPECT_TRUE(zones[firstCaught ? 1 : 0]->events.empty());
}

// The three ways differ in what remains: no object, an inactive object, or an active object whose
// collider is off. The listeners must not be able to tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalTest,
    ::testing::Values(RemovalCase{"Destroyed", [](World& w, Object& o) { w.Destroy(o); }},
                      RemovalCase{"Deactivated", [](World&, Object& o) { o.SetActive(false); }},
                      RemovalCase{"ColliderDisabled",
                                  [](World&, Object& o) {
                                    o.GetComponent<Collider2D>()->SetEnabled(false);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  // Called between frames, with no dispatch under way, after the contact has been established.
  std::function<void(World&, Object&)> leave;
};
std::ostream& operator<<(std::ostream& out, const LeaveCase& c) {
  return out << c.name;
}

class LeaveTest : public Physics2DTest, public ::testing::WithParamInterface<LeaveCase> {};

// Removed between steps (from an update), the survivor's exit comes before the frame ends, while
// the removed collider is still readable.
TEST_P(LeaveTest, TheSurvivorAloneHearsTheExit) {
  Object& zone = Spawn("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  ContactLog& zoneLog = Listen(zone);
  Object& ball = Spawn("Ball", {0, 0});
  Body(ball).SetGravityScale(0);
  Circle(ball, 0.25f);
  ContactLog& ballLog = Listen(ball);
  harness.RunFrames(2);
  ASSERT_EQ(ballLog.Changes(), (Events{"trigger enter Zone"}));
  int ballCallsAfter = 0;
  // Hooked in only now, so the enter already received is not counted.
  ballLog.react = [&](const std::string&, Collider2D&) { ++ballCallsAfter; };
  // From here on the ball and its log may be gone, so the test reads only its own counter and the
  // zone's log.
  GetParam().leave(world, ball);
  harness.RunFrames(1);
  EXPECT_EQ(zoneLog.Changes(), (Events{"trigger enter Ball", "trigger exit Ball"}));
  EXPECT_EQ(ballCallsAfter, 0);
  // The contact must be forgotten for good: no stay may follow the exit in later frames.
  harness.RunFrames(2);
  EXPECT_EQ(zoneLog.events.back(), "trigger exit Ball");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(
        LeaveCase{"Destroyed", [](World& w, Object& o) { w.Destroy(o); }},
        LeaveCase{"Deactivated", [](World&, Object& o) { o.SetActive(false); }},
        LeaveCase{"ColliderDestroyed",
                  [](World& w, Object& o) { w.Destroy(*o.GetComponent<Collider2D>()); }},
        LeaveCase{"ColliderDisabled",
                  [](World&, Object& o) { o.GetComponent<Collider2D>()->SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs an action once, from its next update.
class UpdateAction : public Component {
 public:
  void OnUpdate() override {
    // Does nothing until an action is set, and again once it has run.
    if (!action) return;
    // Moved out and cleared before the call, so an action may set a new one or destroy this
    // component without pulling away the function being run.
    const auto run = std::move(action);
    action = nullptr;
    run();
  }
  std::function<void()> action;
};

TEST_F(ContactCallbackTest, ExitFromAnUpdateDestroyIsSentInThatFrame) {
  // Destroyed in an update, its memory goes at the end of the frame: the exit must come first.
  Object& zone = Spawn("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  ContactLog& zoneLog = Listen(zone);
  Object& ball = Spawn("Ball", {0, 0});
  // A trigger on a kinematic body, so this pair does not depend on a dynamic body to be noticed.
  Circle(ball, 0.25f, true);
  Body(ball, BodyType2D::Kinematic);
  harness.RunFrames(2);
  // Added only after two frames, when the enter has been sent; the destruction then happens in the
  // update of the next frame.
  zone.AddComponent<UpdateAction>().action = [&] { world.Destroy(ball); };
  harness.RunFrames(1);
  // The event text names the ball, so the exit has to be written while the ball still exists.
  EXPECT_EQ(zoneLog.Changes(), (Events{"trigger enter Ball", "trigger exit Ball"}));
}

TEST_F(ContactCallbackTest, AColliderDisabledDuringDispatchGetsNoMoreCalls) {
  Object& zone = Spawn("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  ContactLog& zoneLog = Listen(zone);
  Object& ball = Spawn("Ball", {0, 0});
  Body(ball).SetGravityScale(0);
  CircleCollider2D& circle = Circle(ball, 0.25f);
  // Two listeners on one object: the first switches the collider off during the call that the
  // second is still waiting for.
  ContactLog& first = Listen(ball);
  ContactLog& second = Listen(ball);
  first.react = [&](const std::string&, Collider2D&) { circle.SetEnabled(false); };
  harness.RunFrames(3);
  // The first listener stays enabled, yet it gets no exit, since its own collider is the one that
  // left.
  EXPECT_EQ(first.events, (Events{"trigger enter Zone"}));
  EXPECT_TRUE(second.events.empty());
  // The full list is compared, not just the changes, so a stay between enter and exit would fail
  // as well.
  EXPECT_EQ(zoneLog.events, (Events{"trigger enter Ball", "trigger exit Ball"}));
}

TEST_F(ContactCallbackTest, DisabledListenersAreSkippedAndAThrowingOneIsLogged) {
  Object& zone = Spawn("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  ContactLog& thrower = Listen(zone);
  // Throws before the later listeners have had their turn. The exception must be caught for each
  // call, or the step would end here and the third listener would miss its enter.
  thrower.react = [](const std::string&, Collider2D&) { throw std::runtime_error("boom"); };
  ContactLog& sleeper = Listen(zone);
  // Disabled before the ball arrives, so its log must stay empty.
  sleeper.SetEnabled(false);
  ContactLog& listener = Listen(zone);
  Object& ball = Spawn("Ball", {0, 0});
  Body(ball).SetGravityScale(0);
  Circle(ball, 0.25f);
  // A single step, so the remaining listener holds the enter and no stay yet.
  harness.RunFrames(1);
  // The entry names the callback and the object as well as the text of the exception.
  EXPECT_TRUE(harness.log().ContainsError("OnTriggerEnter2D on 'Zone' threw: boom"));
  EXPECT_TRUE(sleeper.events.empty());
  EXPECT_EQ(listener.events, (Events{"trigger enter Ball"}));
}

// Pairs the simulation itself never reports, because neither body is dynamic.
struct MoverCase {
  const char* name;
  bool moverHasKinematicBody;
  bool moverIsTrigger;
  bool targetHasKinematicBody;
  bool targetIsTrigger;
  // Moved by its velocity rather than its transform.
  bool byVelocity;
};
std::ostream& operator<<(std::ostream& out, const MoverCase& c) {
  return out << c.name;
}

class StillPairTest : public Physics2DTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(StillPairTest, TriggersFireForKinematicAndTransformMovedColliders) {
  const MoverCase& c = GetParam();
  Object& target = Spawn("Target", {0, 0});
  if (c.targetHasKinematicBody) Body(target, BodyType2D::Kinematic);
  Box(target, {1, 1}, c.targetIsTrigger);
  ContactLog& targetLog = Listen(target);
  Object& mover = Spawn("Mover", {-3, 0});
  // Stays null when the mover is a bare collider.
  Rigidbody2D* body = c.moverHasKinematicBody ? &Body(mover, BodyType2D::Kinematic) : nullptr;
  Box(mover, {1, 1}, c.moverIsTrigger);
  ContactLog& moverLog = Listen(mover);

  const auto moveTo = [&](float x) {
    if (c.byVelocity) {
      // Covers the distance in 25 steps of 0.02 s: from -3 to 0 is a speed of 6. Rows that move by
      // velocity must therefore give the mover a body, as the pointer is used unchecked.
      body->SetVelocity({(x - At(mover).x) / 0.5f, 0});
      harness.RunFrames(25);
      body->SetVelocity({});
    } else {
      // A jump by transform is to be noticed in the very next frame.
      MoveTo(mover, {x, 0});
      harness.RunFrames(1);
    }
  };
  moveTo(0);
  EXPECT_EQ(targetLog.Changes(), (Events{"trigger enter Mover"}));
  EXPECT_EQ(moverLog.Changes(), (Events{"trigger enter Target"}));
  // At 3 there are 2 units between the boxes, so the exit is due.
  moveTo(3);
  EXPECT_EQ(targetLog.Changes(), (Events{"trigger enter Mover", "trigger exit Mover"}));
  EXPECT_EQ(moverLog.Changes(), (Events{"trigger enter Target", "trigger exit Target"}));
}

// At least one side of each row is a trigger. In the last row both are, and each side must still
// get one enter and not two.
INSTANTIATE_TEST_SUITE_P(
    Pairs, StillPairTest,
    ::testing::Values(
        MoverCase{"KinematicTriggerByVelocityOverStatic", true, true, false, false, true},
        MoverCase{"KinematicByVelocityIntoStaticTrigger", true, false, false, true, true},
        MoverCase{"KinematicTriggerByTransform", true, true, false, false, false},
        MoverCase{"StaticTriggerByTransform", false, true, false, false, false},
        MoverCase{"StaticByTransformIntoStaticTrigger", false, false, false, true, false},
        MoverCase{"KinematicTriggersBoth", true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactCallbackTest, ATriggerMovedOntoASleepingBodyWakesIt) {
  Object& ground = Spawn("Ground", {0, -1});
  Box(ground, {20, 1});
  // A hair above the ground, so that it settles almost at once and is asleep after 3 s.
  Object& crate = Spawn("Crate", {0, 0.01f});
  Rigidbody2D& body = Body(crate);
  Box(crate);
  harness.RunFrames(150);
  ASSERT_FALSE(body.IsAwake());
  // Clear of the ground, so only the crate is in it.
  Object& zone = Spawn("Zone", {5, 0.4f});
  Box(zone, {1, 0.5f}, true);
  ContactLog& zoneLog = Listen(zone);
  // The zone now spans 0.15 to 0.65 in height, across the upper part of the crate. It has no body,
  // so the overlap has to be found although nothing here is being simulated as moving.
  MoveTo(zone, {0, 0.4f});
  harness.RunFrames(1);
  EXPECT_EQ(zoneLog.Changes(), (Events{"trigger enter Crate"}));
  // Taking the zone away by its transform must end the contact just as reliably.
  MoveTo(zone, {5, 0.4f});
  harness.RunFrames(1);
  EXPECT_EQ(zoneLog.Changes(), (Events{"trigger enter Crate", "trigger exit Crate"}));
}

TEST_F(ContactCallbackTest, CollidersOfOneBodyNeverTouchEachOther) {
  Object& parent = Spawn("Parent", {0, 0});
  Body(parent, BodyType2D::Kinematic);
  Box(parent, {1, 1}, true);
  ContactLog& log = Listen(parent);
  // Without a body of its own, the child's box belongs to the parent's body. The two boxes
  // coincide and one is a trigger, so they would report each other if shared ownership were not
  // considered.
  Object& child = Spawn("Child", {0, 0}, &parent.transform());
  Box(child, {1, 1});
  harness.RunFrames(2);
  EXPECT_TRUE(log.events.empty());
}

}  // namespace
}  // namespace engine::test
