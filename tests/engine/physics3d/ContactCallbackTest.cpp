/*
 * Checks which contact callbacks 3D physics sends, to whom and how often. The tests build boxes
 * and spheres, attach recorders that write to one static journal shared by all objects, run
 * frames, and then count entries such as "a:TriggerEnter:b". The parameterised part runs one
 * enter, stay and exit scenario over the combinations of body kinds, while the later tests take
 * single situations: objects that vanish or go inactive at different moments, disabled components,
 * a throwing listener and stopped time. Objects are told apart in the journal by name, so names
 * within a scene have to differ.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "Thrower.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine::test {
namespace {

using Entries = std::vector<std::string>;

// How a side of a pair moves.
enum class Kind { Static, TransformMoved, Kinematic, Dynamic };

const char* KindName(Kind kind) {
  static const char* const names[] = {"Static", "TransformMoved", "Kinematic", "Dynamic"};
  // The enum value is the index, so the names must stay in the order of Kind's enumerators, and a
  // new kind needs a name here.
  return names[static_cast<int>(kind)];
}

struct PairCase {
  Kind a;
  Kind b;
  bool trigger;  // whether a is a trigger
};

// Builds a name such as "Static_Dynamic_Trigger". GoogleTest wants these unique and made of
// letters, digits and underscores, which is why the parts are joined with "_".
std::string CaseName(const ::testing::TestParamInfo<PairCase>& info) {
  return std::string(KindName(info.param.a)) + "_" + KindName(info.param.b) +
         (info.param.trigger ? "_Trigger" : "_Solid");
}

class PairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
 protected:
  // Static and TransformMoved come out identical here, a collider without a body. They differ in
  // what the test does with them afterwards, since it picks the side to move by kind.
  Object& Make(const std::string& name, Kind kind, const Vec3& position, bool trigger) {
    Object& object = Box(name, position, Vec3::One(), trigger);
    if (kind == Kind::Kinematic || kind == Kind::Dynamic) {
      Rigidbody& body = object.AddComponent<Rigidbody>();
      body.SetKinematic(kind == Kind::Kinematic);
      body.SetUseGravity(false);
      // Held in place, so that a solid contact lasts instead of pushing the sides apart.
      body.SetConstraints(kFreezeAll);
    }
    Record(object);
    return object;
  }
};

// Both sides hear of every pair of body kinds: entering, staying and leaving, once each way.
TEST_P(PairTest, BothSidesGetEnterStayAndExit) {
  const PairCase pair = GetParam();
  const bool bothStill = pair.a == Kind::Static && pair.b == Kind::Static;
  Object& a = Make("a", pair.a, Vec3::Zero(), pair.trigger);
  // Two static colliders never move into each other: they start overlapping instead.
  Object& b = Make("b", pair.b, bothStill ? Vec3(0.5f, 0, 0) : Vec3(5, 0, 0), false);
  // Moves b unless b is static: (Static, Dynamic) moves b, (Kinematic, Static) moves a. For two
  // static sides this gives a, which is then moved just once, to end the overlap.
  Object& mover = pair.b == Kind::Static ? a : b;
  Object& still = &mover == &a ? b : a;
  harness.RunFrames(3);
  if (!bothStill) {
    EXPECT_TRUE(ContactRecorder::journal().empty());
    // Unit boxes with centres 0.5 apart overlap by half their width, well clear of a mere touch.
    mover.transform().SetPosition(still.transform().position() + Vec3(0.5f, 0, 0));
  }
  harness.RunFrames(6);
  const std::string kind = pair.trigger ? "Trigger" : "Collision";
  for (const auto& [self, other] : {std::pair{"a", "b"}, std::pair{"b", "a"}}) {
    const Entries entries = ContactRecorder::Of(self);
    ASSERT_FALSE(entries.empty()) << self << " heard nothing";
    EXPECT_EQ(entries.front(), kind + "Enter:" + other);
    // The inner parentheses matter: `self` is a plain C string, and adding ":" to it directly
    // would not compile. Joining ":" with `kind` first makes a std::string. The result reads
    // "a:TriggerEnter:b".
    EXPECT_EQ(ContactRecorder::Count(self + (":" + kind) + "Enter:" + other), 1);
    EXPECT_GE(ContactRecorder::Count(self + (":" + kind) + "Stay:" + other), 1);
  }
  // Measured from where the other side stands now, so the gap is ten units whatever happened
  // during the contact.
  mover.transform().SetPosition(still.transform().position() + Vec3(0, 10, 0));
  harness.RunFrames(3);
  // Looking at the last entry as well as the count shows that no stay or enter follows the exit in
  // the remaining frames.
  EXPECT_EQ(ContactRecorder::Of("a").back(), kind + "Exit:b");
  EXPECT_EQ(ContactRecorder::Of("b").back(), kind + "Exit:a");
  EXPECT_EQ(ContactRecorder::Count("a:" + kind + "Exit:b"), 1);
}

// Both orders of each mixed pair are listed, because the trigger flag applies to side a alone: 2
// trigger settings times 4 by 4 kinds gives 32 cases.
std::vector<PairCase> AllPairs() {
  std::vector<PairCase> cases;
  const Kind kinds[] = {Kind::Static, Kind::TransformMoved, Kind::Kinematic, Kind::Dynamic};
  for (const bool trigger : {true, false}) {
    for (const Kind a : kinds) {
      for (const Kind b : kinds) cases.push_back({a, b, trigger});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PairTest, ::testing::ValuesIn(AllPairs()), CaseName);

class ContactCallbackTest : public PhysicsTest {};

TEST_F(ContactCallbackTest, FallingBodyReportsContactsImpulseAndApproachSpeed) {
  Object& floor = Box("floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  Rigidbody& ball = BodyBox("ball", Vec3(0, 2, 0), false, true);
  ContactRecorder& ballSide = Record(ball.object());
  ContactRecorder& floorSide = Record(floor);
  // The box falls 1.5 units, from a centre height of 2 to 0.5, which takes about 0.55 s at 9.81.
  // The rest of the time it lies on the floor, so a bounce or jitter that broke the contact would
  // show up as an exit.
  harness.RunFor(1.5);
  ASSERT_EQ(ContactRecorder::Count("ball:CollisionEnter:floor"), 1);
  ASSERT_EQ(ContactRecorder::Count("floor:CollisionEnter:ball"), 1);
  const Collision& hit = ballSide.lastEnter;
  ASSERT_FALSE(hit.contacts.empty());
  for (const ContactPoint& contact : hit.contacts) {
    EXPECT_NEAR(contact.normal.y, 1, 1e-3) << "points from the floor to the ball";
    EXPECT_NEAR(contact.point.y, 0, 0.05);
  }
  // Falling 1.5 units gives a speed of about sqrt(2 * 9.81 * 1.5) = 5.4. The value is positive
  // because it is the other side's velocity relative to the recorder's own.
  EXPECT_GT(hit.relativeVelocity.y, 4) << "the floor rose towards the ball at its fall speed";
  EXPECT_GT(hit.impulse.y, 0);
  // The floor gets the same hit seen from its side, so both the normal and the impulse change
  // sign.
  EXPECT_NEAR(floorSide.lastEnter.contacts.front().normal.y, -1, 1e-3);
  EXPECT_LT(floorSide.lastEnter.impulse.y, 0);
  EXPECT_EQ(ContactRecorder::Count("ball:CollisionExit:floor"), 0) << "it rests there";
}

TEST_F(ContactCallbackTest, ListenersOnTheBodyObjectHearOfItsChildColliders) {
  Box("trigger", Vec3::Zero(), Vec3::One(), true);
  Object& root = world.CreateObject("root");
  root.transform().SetPosition(Vec3(5, 0, 0));
  root.AddComponent<Rigidbody>().SetKinematic(true);
  Object& child = world.CreateObject("child", &root.transform());
  child.AddComponent<SphereCollider>();
  Record(root);
  Record(child);
  harness.RunFrames(2);
  // Moving the root carries the child's sphere into the trigger. The root has no collider, so its
  // entry can come just from holding the body to which that sphere is attached.
  root.transform().SetPosition(Vec3::Zero());
  harness.RunFrames(3);
  EXPECT_EQ(ContactRecorder::Count("root:TriggerEnter:trigger"), 1);
  EXPECT_EQ(ContactRecorder::Count("child:TriggerEnter:trigger"), 1);
  EXPECT_EQ(child.GetComponent<Collider>()->attachedRigidbody(), root.GetComponent<Rigidbody>());
}

TEST_F(ContactCallbackTest, ObjectDestroyedOrDeactivatedDuringTheDispatchHearsNothingMore) {
  for (const bool destroy : {true, false}) {
    // The journal is static and outlives a round, so without this the entries of the destroy round
    // would be counted again in the deactivate round.
    ContactRecorder::journal().clear();
    Object& trigger = Box("trigger", Vec3::Zero(), Vec3(4, 1, 1), true);
    Object& first = Box("first", Vec3(-1, 5, 0));
    Object& second = Box("second", Vec3(1, 5, 0));
    ContactRecorder& watcher = Record(trigger);
    Record(first);
    Record(second);
    watcher.onEnter = [&](Collider& other) {
      // The reaction is limited to the first visitor, so that the second is removed while its own
      // enter is still to be delivered.
      if (&other.object() != &first) return;
      if (destroy) {
        world.Destroy(second);
      } else {
        second.SetActive(false);
      }
    };
    harness.RunFrames(2);
    // Both arrive in the same step; the trigger hears of the first one first.
    first.transform().SetPosition(Vec3(-1, 0, 0));
    // The trigger spans x from -2 to 2, and the visitors cover -1.5 to -0.5 and 0.5 to 1.5. Both
    // are inside it without touching each other.
    second.transform().SetPosition(Vec3(1, 0, 0));
    harness.RunFrames(3);
    EXPECT_EQ(ContactRecorder::Count("trigger:TriggerEnter:first"), 1) << destroy;
    EXPECT_EQ(ContactRecorder::Count("first:TriggerEnter:trigger"), 1) << destroy;
    EXPECT_EQ(ContactRecorder::Count("trigger:TriggerEnter:second"), 0) << destroy;
    EXPECT_TRUE(ContactRecorder::Of("second").empty()) << destroy;
    world.Destroy(trigger);
    world.Destroy(first);
    // In the destroy round `second` is already gone and its reference must not be used again.
    if (!destroy) world.Destroy(second);
    harness.RunFrames(1);
  }
}

// Deactivates its target in the fixed update that comes just before a physics step.
class Deactivator : public Component {
 public:
  void OnFixedUpdate() override {
    // Runs on each fixed update, not once, and does nothing while no target is set.
    if (target) target->SetActive(false);
  }
  Ref<Object> target;
};

TEST_F(ContactCallbackTest, ObjectDeactivatedBeforeTheStepGetsNoCallbacks) {
  Object& trigger = Box("trigger", Vec3::Zero(), Vec3::One(), true);
  Object& visitor = Box("visitor", Vec3(0.5f, 0, 0));
  Record(trigger);
  Record(visitor);
  world.CreateObject("deactivator").AddComponent<Deactivator>().target = &visitor;
  // The visitor overlaps the trigger from the start, so an enter would be due at the first step.
  // An empty journal therefore shows that the deactivation took effect before that step.
  harness.RunFrames(5);
  EXPECT_TRUE(ContactRecorder::journal().empty());
}

TEST_F(ContactCallbackTest, LeavingByDeactivationSendsExitButLeavingByDestructionDoesNot) {
  Object& trigger = Box("trigger", Vec3::Zero(), Vec3(4, 1, 1), true);
  Object& hidden = Box("hidden", Vec3(-1, 0, 0));
  Object& destroyed = Box("destroyed", Vec3(1, 0, 0));
  Record(trigger);
  Record(hidden);
  Record(destroyed);
  harness.RunFrames(3);
  // The enters are asserted first because an exit that is missing below would prove nothing if the
  // contact had never begun.
  ASSERT_EQ(ContactRecorder::Count("trigger:TriggerEnter:hidden"), 1);
  ASSERT_EQ(ContactRecorder::Count("trigger:TriggerEnter:destroyed"), 1);
  hidden.SetActive(false);
  world.Destroy(destroyed);
  harness.RunFrames(3);
  EXPECT_EQ(ContactRecorder::Count("trigger:TriggerExit:hidden"), 1)
      << "the collider still exists and the trigger may want to forget it";
  EXPECT_EQ(ContactRecorder::Count("trigger:TriggerExit:destroyed"), 0);
  EXPECT_EQ(ContactRecorder::Count("hidden:TriggerExit:trigger"), 0) << "it is inactive";
}

TEST_F(ContactCallbackTest, DisabledListenerAndDisabledColliderAreSkipped) {
  Object& trigger = Box("trigger", Vec3::Zero(), Vec3::One(), true);
  Object& visitor = Box("visitor", Vec3(5, 0, 0));
  Object& ghost = Box("ghost", Vec3(5, 0, 0));
  Record(trigger);
  // Disables the recorder and leaves the visitor's collider working, so the trigger still hears of
  // the visitor. For the ghost it is the collider that is off, and neither side should hear
  // anything.
  Record(visitor).SetEnabled(false);
  Record(ghost);
  ghost.GetComponent<Collider>()->SetEnabled(false);
  harness.RunFrames(2);
  visitor.transform().SetPosition(Vec3::Zero());
  ghost.transform().SetPosition(Vec3::Zero());
  harness.RunFrames(3);
  EXPECT_EQ(ContactRecorder::Count("trigger:TriggerEnter:visitor"), 1);
  EXPECT_TRUE(ContactRecorder::Of("visitor").empty());
  EXPECT_EQ(ContactRecorder::Count("trigger:TriggerEnter:ghost"), 0);
}

TEST_F(ContactCallbackTest, ThrowingListenerIsLoggedAndTheOthersStillHear) {
  Object& trigger = Box("trigger", Vec3::Zero(), Vec3::One(), true);
  trigger.AddComponent<test::Thrower>().from = test::Thrower::From::TriggerEnter;
  // The recorder sits on the same object as the thrower. Its entry shows that the exception does
  // not silence other listeners there, and the visitor's entry shows that the other side is still
  // told.
  Record(trigger);
  Object& visitor = Box("visitor", Vec3(0.5f, 0, 0));
  Record(visitor);
  harness.RunFrames(3);
  EXPECT_TRUE(harness.log().ContainsError("boom"));
  EXPECT_EQ(ContactRecorder::Count("trigger:TriggerEnter:visitor"), 1);
  EXPECT_EQ(ContactRecorder::Count("visitor:TriggerEnter:trigger"), 1);
}

TEST_F(ContactCallbackTest, NoStepsAndNoCallbacksWhileTimeStands) {
  Box("trigger", Vec3::Zero(), Vec3::One(), true);
  Rigidbody& falling = BodyBox("falling", Vec3(0, 5, 0), false, true);
  Record(falling.object());
  world.clock().SetTimeScale(0);
  harness.RunFor(2);
  // Compared exactly, without a tolerance: even a single step of gravity would change the height.
  EXPECT_EQ(falling.transform().position(), Vec3(0, 5, 0));
  world.clock().SetTimeScale(1);
  // Contact begins once the centres are 1 apart, a fall of 4 units or about 0.9 s, so two seconds
  // are enough.
  harness.RunFor(2);
  EXPECT_EQ(ContactRecorder::Count("falling:TriggerEnter:trigger"), 1);
}

}  // namespace
}  // namespace engine::test
