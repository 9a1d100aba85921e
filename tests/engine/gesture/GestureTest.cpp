/*
 * Checks how gesture requests are smoothed, how fingers are tracked, and how screen movement turns
 * into world movement. The damper tests feed Step directly and compare what was applied with what
 * is still owed. The Gestures fixture installs the gesture system and a camera in a test world.
 * Its tests send pointer events through the harness, run frames so the system sees them, and read
 * the fingers back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/gesture/GestureDamper.h"
#include "engine/gesture/GestureSystem.h"
#include "engine/gesture/ScreenDepth.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// One row of the table: a dampening value and the share it should release at once.
struct DampingCase {
  float dampening;
  float expectedFirst;  // share of a 1-unit request applied in the first 0.1 s frame
};

class Damping : public ::testing::TestWithParam<DampingCase> {};

// The share is 1 - exp(-dampening * dt). For 10 and 0.1 s that is 1 - exp(-1), about 0.632,
// leaving 0.368 owed. A dampening of -1 applies the whole request immediately.
TEST_P(Damping, GivesBackTheShareOfWhatIsOwed) {
  GestureDamper damper;
  const Vec3 first = damper.Step({1, 0, 0}, 0.1f, true, GetParam().dampening, 0);
  EXPECT_NEAR(first.x, GetParam().expectedFirst, 1e-5f);
  EXPECT_NEAR(damper.remaining().x, 1 - GetParam().expectedFirst, 1e-5f);
  // Nothing more asked: the rest keeps coming until, in total, all of it was applied.
  float total = first.x;
  // Empty requests release only the remainder, so the sum shows that nothing is lost or applied
  // twice.
  for (int i = 0; i < 400; ++i) total += damper.Step({}, 0.1f, true, GetParam().dampening, 0).x;
  EXPECT_NEAR(total, 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Factors, Damping,
                         ::testing::Values(DampingCase{-1, 1}, DampingCase{10, 1 - std::exp(-1.0f)},
                                           DampingCase{5, 1 - std::exp(-0.5f)}));

// At dampening 0 the share is 0, but the request is not dropped: it stays in remaining.
TEST(Damping, NoDampeningDoesNotMoveAtAll) {
  GestureDamper damper;
  EXPECT_EQ(damper.Step({1, 0, 0}, 0.1f, true, 0, 0), Vec3{});
  EXPECT_EQ(damper.remaining(), (Vec3{1, 0, 0}));
}

// Both dampers get the same request and inertia of 0.5; only the finger flag differs. With a
// finger down 0.368 remains, without one (0.368 + 1) / 2 = 0.684.
TEST(Damping, InertiaKeepsCoastingOnlyWithoutAFinger) {
  GestureDamper held, coasting;
  const float f = GestureDamper::Factor(10, 0.1f);
  held.Step({1, 0, 0}, 0.1f, true, 10, 0.5f);
  EXPECT_NEAR(held.remaining().x, 1 - f, 1e-5f);
  const Vec3 applied = coasting.Step({1, 0, 0}, 0.1f, false, 10, 0.5f);
  EXPECT_NEAR(applied.x, f, 1e-5f);
  // Half-way between what was left and all that was owed.
  EXPECT_NEAR(coasting.remaining().x, ((1 - f) + 1) / 2, 1e-5f);
}

class Gestures : public ::testing::Test {
 protected:
  void SetUp() override {
    gestures_ = &GestureSystem::Install(harness_.world());
    Object& eye = harness_.world().CreateObject("Camera");
    // Ten units in front of the plane z = 0, a distance the perspective comparison depends on.
    eye.transform().SetPosition({0, 0, -10});
    camera_ = &eye.AddComponent<Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 3.6f;  // 100 reference pixels per unit
  }

  testing::World harness_;
  GestureSystem* gestures_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(Gestures, FingersCarryIdsPositionsAndTheirStartOverUi) {
  // Treats the part of the screen above y = 600 as UI, so the second finger starts on it and the
  // first does not.
  gestures_->SetPointerOverUi([](Vec2 screen) { return screen.y > 600; });
  harness_.PointerDown({100, 100}, 1);
  harness_.PointerDown({200, 650}, 2);
  harness_.RunFrames(2);
  ASSERT_EQ(gestures_->fingers().size(), 2u);
  EXPECT_EQ(gestures_->fingers()[0].id, 1);
  EXPECT_FALSE(gestures_->fingers()[0].startedOverUi);
  EXPECT_TRUE(gestures_->fingers()[1].startedOverUi);
  // This query leaves out fingers that started over UI, while fingers() lists them all.
  const std::vector<Finger> world = gestures_->Fingers({});
  ASSERT_EQ(world.size(), 1u);
  EXPECT_EQ(world[0].id, 1);
  // Moving off the UI does not change where a finger started.
  harness_.PointerMove({200, 100}, 2);
  harness_.PointerMove({130, 140}, 1);
  harness_.RunFrames(1);
  EXPECT_TRUE(gestures_->fingers()[1].startedOverUi);
  // Only finger 1 counts here: (130, 140) - (100, 100) = (30, 40).
  EXPECT_EQ(GestureSystem::ScreenDelta(gestures_->Fingers({})), (Vec2{30, 40}));
  // Taken over both fingers: x is (130 + 200) / 2 and y is (140 + 100) / 2.
  EXPECT_EQ(GestureSystem::ScreenCenter(gestures_->fingers()), (Vec2{165, 120}));
  harness_.PointerUp({130, 140}, 1);
  harness_.PointerUp({200, 100}, 2);
  harness_.RunFrames(1);
  EXPECT_TRUE(gestures_->fingers().empty());
  // With no fingers the result is zero, so callers need no check for an empty list.
  EXPECT_EQ(GestureSystem::ScreenDelta(gestures_->fingers()), Vec2{});
}

TEST_F(Gestures, ScreenMovementBecomesWorldMovementOnThePlane) {
  const ScreenDepth depth{0};
  EXPECT_EQ(depth.ToWorld(*camera_, {740, 360}), (Vec3{1, 0, 0}));
  // At 100 pixels per unit, 50 pixels right is 0.5 and 200 pixels down is -2; screen y grows
  // upward like world y.
  const Vec3 moved = depth.WorldDelta(*camera_, {640, 360}, {690, 160});
  EXPECT_NEAR(moved.x, 0.5f, 1e-4f);
  EXPECT_NEAR(moved.y, -2.0f, 1e-4f);
  EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
  // Through a perspective camera the same screen move covers more ground on a farther plane.
  camera_->orthographic = false;
  const float near = depth.WorldDelta(*camera_, {640, 360}, {740, 360}).x;
  // From the camera at z = -10 the planes lie 10 and 20 units away, hence twice the movement.
  const float far = ScreenDepth{10}.WorldDelta(*camera_, {640, 360}, {740, 360}).x;
  EXPECT_NEAR(far, 2 * near, 1e-4f);
  EXPECT_NEAR(ScreenDepth{10}.ToWorld(*camera_, {740, 360}).z, 10, 1e-4f);
}

}  // namespace
}  // namespace engine
