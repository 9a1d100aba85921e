/*
 * Drives a character controller over a floor and against steps, walls, a ceiling and a trigger,
 * and checks where it ends up and which sides it reports as touched. The fixture puts the walker
 * just above the floor. Walk then alternates one move with one frame, so that the physics world
 * follows the walker along its way.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics3d/CharacterController.h"

namespace engine::test {
namespace {

class CharacterControllerTest : public PhysicsTest {
 protected:
  CharacterControllerTest() {
    // One unit thick and centred at -0.5, so the walking surface is y = 0.
    Box("floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    Object& object = world.CreateObject("walker");
    // Half the height of 2 puts the centre at 1 when the feet touch the floor; the extra 0.05 is
    // closed by the downward part of the first moves.
    object.transform().SetPosition(Vec3(0, 1.05f, 0));
    walker = &object.AddComponent<CharacterController>();  // 2 high, radius 0.5, steps 0.3
  }

  // Moves by `step` per frame, with a little gravity, for `frames` frames.
  void Walk(const Vec3& step, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // The downward part presses the walker to the floor on level ground too, which keeps it
      // grounded.
      walker->Move(step + Vec3(0, -0.1f, 0));
      harness.RunFrames(1);
    }
  }

  CharacterController* walker = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorWithItsSkinBetween) {
  Walk(Vec3::Zero(), 5);
  EXPECT_TRUE(walker->isGrounded());
  EXPECT_NEAR(walker->transform().position().y, 1 + walker->skinWidth(), 2e-3);
  EXPECT_EQ(walker->collisionFlags(), CharacterController::kCollidedBelow);
}

TEST_F(CharacterControllerTest, ClimbsAStepBelowItsStepOffsetAndStopsAtAHigherOne) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
    Object& step = Box("step", Vec3(3, c.height / 2, 0), Vec3(2, c.height, 4));
    // The walker is shared by both cases, so it goes back to the start before the second.
    walker->transform().SetPosition(Vec3(0, 1.05f, 0));
    Walk(Vec3::Zero(), 2);
    // 60 moves of 0.05 make 3 units, enough to get onto the step, which begins at x = 2.
    Walk(Vec3(0.05f, 0, 0), 60);
    const Vec3 at = walker->transform().position();
    SCOPED_TRACE(c.height);
    EXPECT_TRUE(walker->isGrounded());
    if (c.climbs) {
      EXPECT_GT(at.x, 2.5f);
      EXPECT_NEAR(at.y, 1 + c.height + walker->skinWidth(), 2e-3);
    } else {
      // Stopped at the step's face (x = 2) with its radius, and at most its skin, to spare.
      EXPECT_LE(at.x, 1.5f + 1e-4f);
      EXPECT_GE(at.x, 1.5f - walker->skinWidth() - 1e-3f);
      EXPECT_NEAR(at.y, 1 + walker->skinWidth(), 2e-3);
      // Tests one bit, because the floor below is reported in the same flags.
      EXPECT_TRUE(walker->collisionFlags() & CharacterController::kCollidedSides);
    }
    world.Destroy(step);
    harness.RunFrames(1);
  }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallWhileGrounded) {
  Box("wall", Vec3(0, 1, 2.5f), Vec3(20, 2, 1));  // its face at z = 2
  Walk(Vec3::Zero(), 2);
  Walk(Vec3(0.05f, 0, 0.05f), 60);
  const Vec3 at = walker->transform().position();
  EXPECT_NEAR(at.z, 2 - 0.5f - walker->skinWidth(), 0.01);
  EXPECT_GT(at.x, 2.5f) << "kept moving along the wall";
  EXPECT_TRUE(walker->isGrounded());
  EXPECT_EQ(walker->collisionFlags(),
            CharacterController::kCollidedBelow | CharacterController::kCollidedSides);
}

TEST_F(CharacterControllerTest, JumpLeavesTheGroundAndACeilingStopsIt) {
  Box("ceiling", Vec3(0, 3.5f, 0), Vec3(4, 1, 4));  // its underside at y = 3
  Walk(Vec3::Zero(), 2);
  // Calls Move directly, without the downward part that Walk adds. The head rises from about 2 to
  // 2.5 and stays below the ceiling at 3.
  EXPECT_EQ(walker->Move(Vec3(0, 0.5f, 0)), CharacterController::kCollidedNone);
  EXPECT_FALSE(walker->isGrounded());
  // Two more units would take the head to about 4.5. It stops a skin's width below 3, which leaves
  // the centre 1 lower.
  EXPECT_EQ(walker->Move(Vec3(0, 2, 0)), CharacterController::kCollidedAbove);
  EXPECT_NEAR(walker->transform().position().y, 2 - walker->skinWidth(), 2e-3);
}

TEST_F(CharacterControllerTest, TriggersSeeTheControllerAndItWalksThroughThem) {
  Object& gate = Box("gate", Vec3(2, 1, 0), Vec3(1, 2, 4), true);
  Record(gate);
  Walk(Vec3::Zero(), 2);
  Walk(Vec3(0.05f, 0, 0), 80);
  // 80 moves of 0.05 make 4 units, so passing 3.9 shows that the trigger didn't hold the walker
  // back. It is then clear of the gate, which ends at x = 2.5.
  EXPECT_GT(walker->transform().position().x, 3.9f);
  EXPECT_EQ(ContactRecorder::Count("gate:TriggerEnter:walker"), 1);
  EXPECT_EQ(ContactRecorder::Count("gate:TriggerExit:walker"), 1);
}

}  // namespace
}  // namespace engine::test
