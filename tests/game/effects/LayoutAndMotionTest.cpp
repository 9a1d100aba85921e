/*
 * Builds small scenes in code, advances them by frames or seconds, and checks the sizes, scales,
 * positions and velocities that the layout and motion components leave behind. The UI tests share
 * a fixture with one world, one canvas and one scaler; the trail and pointer tests build a bare
 * world of their own. A component whose settings must be ready before its first run sits on an
 * inactive object, which is activated once it is configured. Timed checks add up, since each run
 * continues from where the last one ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/effects/AdjustSizeDelta.h"
#include "game/effects/FollowMousePos.h"
#include "game/effects/LetterJumping_UIEffect.h"
#include "game/effects/ScaleWidth.h"
#include "game/effects/TrailRandomEmitter.h"
#include "game/effects/UIExpand.h"

namespace {

using com::Orblin::Verdanta::Core::AdjustSizeDelta;
using com::Orblin::Verdanta::Core::ScaleWidth;

// The world inside the harness owns the canvas and scaler objects, so the two pointers are only
// borrowed and stay usable as long as the fixture.
class LayoutAndMotionTest : public ::testing::Test {
 protected:
  LayoutAndMotionTest() {
    engine::UiSystem::Install(world());
    engine::Object& root = world().CreateObject("Canvas");
    canvas = &root.AddComponent<engine::Canvas>();
    scaler = &root.AddComponent<engine::CanvasScaler>();
  }

  // Without a parent the box hangs under the canvas. The active flag is applied before the caller
  // can add more components, so one added to an inactive box starts only when the test activates
  // it.
  engine::RectTransform& Box(const char* name, engine::Vec2 size,
                             engine::Transform* parent = nullptr, bool active = true) {
    engine::Object& object = world().CreateObject(name, parent ? parent : &canvas->transform());
    object.SetActive(active);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    return rect;
  }

  engine::World& world() { return harness.world(); }

  engine::testing::World harness;
  engine::Canvas* canvas = nullptr;
  engine::CanvasScaler* scaler = nullptr;
};

TEST_F(LayoutAndMotionTest, ScaleWidthFitsTheWidthLeftAndAlwaysReports) {
  // The screen is 1000 wide and the cut-off boxes take 150 + 50, which leaves 800. A row of 640
  // grows by 800 / 640 = 1.25. A row of 1000 would need 800 / 1000 = 0.8, which is applied only
  // when scaling down is allowed; otherwise the factor stays 1.
  struct Case {
    float ownWidth;
    bool canScaleDown;
    float scale;
  } cases[] = {{1000, false, 1}, {1000, true, 0.8f}, {640, false, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownWidth);
    engine::RectTransform& screen = Box("Screen", {1000, 600});
    engine::RectTransform& side = Box("Side", {150, 100});
    engine::RectTransform& other = Box("Other", {50, 100});
    engine::RectTransform& row = Box("Row", {c.ownWidth, 100}, nullptr, false);
    auto& fit = row.object().AddComponent<ScaleWidth>();
    fit.canvasScaler = scaler;
    fit.canvasTrans = screen;
    fit.canScaleDown = c.canScaleDown;
    fit.cuttOffTrans = {side, other};
    int reports = 0;
    fit.OnScaleEvents.AddListener([&] { ++reports; });
    // Starting from 2 shows that the factor multiplies the scale already there: 0.8 must give 1.6,
    // not 0.8.
    row.transform().SetLocalScale({2, 2, 2});
    row.object().SetActive(true);
    harness.RunFrames(2);
    EXPECT_FLOAT_EQ(row.transform().localScale().x, 2 * c.scale);
    EXPECT_FLOAT_EQ(row.transform().localScale().z, 2 * c.scale);
    EXPECT_EQ(reports, 1) << "once, scaled or not";
    // Each case makes its own four boxes, so the old ones go before the next case starts.
    for (auto* rect : {&screen, &side, &other, &row}) world().Destroy(rect->object());
  }
}

TEST_F(LayoutAndMotionTest, AdjustSizeDeltaUndoesTheParentsVerticalScale) {
  engine::RectTransform& parent = Box("Parent", {400, 400});
  engine::RectTransform& child = Box("Child", {80, 60}, &parent.transform());
  auto& adjust = child.object().AddComponent<AdjustSizeDelta>();
  // The child's height is divided by the parent's vertical scale, 60 / 2 = 30, while the width
  // keeps its 80.
  parent.transform().SetLocalScale({1, 2, 1});
  adjust.Adjust();
  EXPECT_FLOAT_EQ(child.size().x, 80);
  EXPECT_FLOAT_EQ(child.size().y, 30);

  // A scale of 0 cannot be divided out, so the call must log an error and keep the 30 left by the
  // first adjustment.
  parent.transform().SetLocalScale({1, 0, 1});
  adjust.Adjust();
  EXPECT_FLOAT_EQ(child.size().y, 30) << "a flat parent leaves the height alone";
  EXPECT_TRUE(harness.log().ContainsError("AdjustSizeDelta"));
}

TEST_F(LayoutAndMotionTest, APulseReturnsToRestAndACutPulseKeepsItsScale) {
  engine::RectTransform& badge = Box("Badge", {50, 50}, nullptr, false);
  auto& pulse = badge.object().AddComponent<UIExpand>();
  // The duration covers one direction: up to 2 by 0.5 s and back to 1 by 1.0 s. The delay then
  // holds the rest scale for 1 s, so the next pulse starts near 2.0 s. The first pulse does not
  // wait for the delay.
  pulse.duration = 0.5f;
  pulse.delay = 1;
  pulse.toSize = {2, 2, 2};
  badge.object().SetActive(true);
  harness.RunFor(0.5);
  EXPECT_NEAR(badge.transform().localScale().x, 2, 0.1f);
  harness.RunFor(0.55);
  EXPECT_FLOAT_EQ(badge.transform().localScale().x, 1);
  harness.RunFor(0.4);
  EXPECT_FLOAT_EQ(badge.transform().localScale().x, 1) << "resting";

  harness.RunFor(0.85);  // half-way up the next pulse
  pulse.SetEnabled(false);
  const float cut = badge.transform().localScale().x;
  // Guards the last check: had the pulse been cut at rest, a scale that merely returned to 1 would
  // pass as well.
  ASSERT_GT(cut, 1.2f);
  pulse.SetEnabled(true);
  // One second is a full rise and fall, so the scale has left the cut value and come back to it.
  harness.RunFor(1);
  EXPECT_FLOAT_EQ(badge.transform().localScale().x, cut) << "the cut scale is the new rest";
}

TEST_F(LayoutAndMotionTest, ALetterHopsLeftThenRightWithRestBetween) {
  engine::RectTransform& letter = Box("Letter", {50, 50});
  letter.object().AddComponent<LetterJumping_UIEffect>();
  // Rest points only: in flight the letter is somewhere on its arc.
  struct Step {
    // Times count from the start of the test, so the loop runs only the difference to the previous
    // row, such as 2.6 - 1.4 = 1.2 s. The last row is the second one again 4.5 s later, which
    // shows that the cycle repeats.
    double until;
    float x;
  } steps[] = {{1.4, 0}, {2.6, -100}, {3.0, -100}, {4.1, 0}, {5.9, 0}, {7.1, -100}};
  double now = 0;
  for (const Step& step : steps) {
    harness.RunFor(step.until - now);
    now = step.until;
    EXPECT_NEAR(letter.anchoredPosition.x, step.x, 1e-3f) << "at " << now;
  }
}

TEST(TrailRandomEmitterTest, DashesAndGapsLastAtMostAThirdOfASecond) {
  engine::testing::World harness;
  engine::Object& comet = harness.world().CreateObject("Comet");
  auto& trail = comet.AddComponent<engine::TrailRenderer>();
  comet.AddComponent<TrailRandomEmitter>();
  int flips = 0;
  int longest = 0;
  int run = 0;
  // Taken before the first frame, so a flip in that very frame is counted too.
  bool last = trail.emitting;
  for (int frame = 0; frame < 600; ++frame) {
    harness.RunFrames(1);
    // The frame of a flip resets the run and is not counted itself. A stretch of 20 equal frames
    // therefore gives 19, the limit checked below, and lasts a third of a second.
    if (trail.emitting == last) {
      longest = std::max(longest, ++run);
      continue;
    }
    ++flips;
    run = 0;
    last = trail.emitting;
  }
  EXPECT_GT(flips, 30) << "ten seconds of flicker";
  EXPECT_LE(longest, 19) << "no dash or gap beyond 0.3 s at 60 frames a second";
}

TEST(FollowMousePosTest, ChasesThePointerAndStopsOnRelease) {
  engine::testing::World harness;
  engine::Object& eye = harness.world().CreateObject("Eye");
  eye.transform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  engine::Object& ball = harness.world().CreateObject("Ball");
  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  // Without gravity the vertical velocity can only come from the follow component, so it can be
  // expected to be 0.
  body.SetGravityScale(0);
  ball.AddComponent<FollowMousePos>().cam = camera;
  harness.RunFrames(1);
  harness.PointerDown({1280, 360});
  harness.RunFrames(1);
  // The pointer's point lies on the camera's plane, 10 units in front of the ball: the 3D
  // direction is shortened by that depth.
  const float halfWidth = 5 * camera.aspect();
  // The pointer is at the right edge, half-way up. With a 16:9 view the half width is about 8.89,
  // the 3D distance is hypot(8.89, 10), about 13.38, and the expected speed is 100 * 8.89 / 13.38,
  // about 66.4 rather than the full 100.
  EXPECT_NEAR(body.velocity().x, 100 * halfWidth / std::hypot(halfWidth, 10.0f), 1e-2f);
  EXPECT_NEAR(body.velocity().y, 0, 1e-2f);
  harness.PointerUp({1280, 360});
  harness.RunFrames(1);
  EXPECT_EQ(body.velocity(), engine::Vec2(0, 0));
}

}  // namespace
