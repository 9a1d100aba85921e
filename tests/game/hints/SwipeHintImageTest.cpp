/*
 * Steps the swipe hand through its animations frame by frame and checks position, alpha and scale
 * at the phase borders. The holder object moves, while its child picture fades and scales, so the
 * helpers read from two different objects. Starting an animation puts its sequence in rotine, and
 * a new start replaces it; EndMovment lets the hand fade out, while StopHand ends it at once.
 * Canvas swipes are checked in anchored units, world swipes in screen points through the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/hints/SwipeHintImage.h"

namespace {

// Frames of 0.05 s, so every phase is a whole number of frames: fade 6, moves 15 and 20.
constexpr double kFrame = 0.05;
constexpr float kStep = 12.5f;  // what a 1 s move of 250 units covers in one frame

class SwipeHintImageTest : public ::testing::Test {
 protected:
  SwipeHintImageTest() {
    engine::UiSystem::Install(world());
    engine::Object& canvas = world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Object& holder = world().CreateObject("Hint", &canvas.transform());
    holder.AddComponent<engine::RectTransform>();
    group = &holder.AddComponent<engine::CanvasGroup>();
    hint = &holder.AddComponent<SwipeHintImage>();
    engine::Object& hand = world().CreateObject("Hand", &holder.transform());
    hand.AddComponent<engine::RectTransform>();
    hint->targetImgRect = &hand.AddComponent<engine::Image>();
    engine::Object& eye = world().CreateObject("Camera");
    // Moved off z = 0, the plane where the tests place their world points, so that those can be
    // projected to the screen.
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<engine::Camera>();
    hint->mainCamera = camera;
    harness.RunFrames(1);
  }
  ~SwipeHintImageTest() override { SwipeHintImage::instance = nullptr; }

  engine::World& world() { return harness.world(); }
  engine::Vec2 anchored() const { return hint->myrect->anchoredPositionValue(); }
  engine::Vec2 onScreen() const { return hint->myrect->screenPosition(); }
  float alpha() const { return hint->targetImgRect->alpha(); }
  float scale() const { return hint->targetImgRect->transform().localScale().x; }
  bool running() const { return hint->rotine.running(); }
  engine::Vec2 ScreenOf(const engine::Vec3& world) const {
    return camera->WorldToScreenPoint(world).ToVec2();
  }

  engine::testing::World harness{{.assetRoots = {}, .frameStep = kFrame}};
  engine::CanvasGroup* group = nullptr;
  SwipeHintImage* hint = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(SwipeHintImageTest, LeftRightStartsAtTheRightSwingsUntilEndedThenFadesWhereItStopped) {
  hint->SwipeLeftRight(0);
  EXPECT_EQ(anchored(), (engine::Vec2{125, 0}));
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  EXPECT_FLOAT_EQ(scale(), 1);
  harness.RunFor(0.5);
  // Half a second into the 1 s sweep from 125 to -125. The tolerance of one frame's step covers
  // the frame that the call itself shows.
  EXPECT_NEAR(anchored().x, 0, kStep);
  harness.RunFor(0.5);
  EXPECT_NEAR(anchored().x, -125, kStep);
  harness.RunFor(1.0);
  EXPECT_NEAR(anchored().x, 125, kStep);
  harness.RunFor(10.0);
  EXPECT_TRUE(running()) << "it keeps going until EndMovment";

  harness.RunFor(0.25);
  const float stoppedAt = anchored().x;
  hint->EndMovment();
  harness.RunFor(0.15);
  EXPECT_EQ(anchored().x, stoppedAt) << "the move ends at once";
  // Half of the 0.3 s fade-out has gone, which leaves half of 0.75.
  EXPECT_NEAR(alpha(), 0.375f, 0.07f);
  harness.RunFor(0.2);
  EXPECT_FALSE(running());
  EXPECT_NEAR(alpha(), 0, 1e-6f);
  EXPECT_FLOAT_EQ(scale(), 1) << "the looping fade-out leaves the scale";
  EXPECT_TRUE(hint->targetImgRect->object().activeSelf());
}

// The call itself shows the first frame of an animation, so a phase of n frames ends n - 1
// frames later.
TEST_F(SwipeHintImageTest, AOneWaySwipeFadesInFirstWhereTheHandStoodThenAtItsStart) {
  hint->myrect->SetAnchoredPosition({40, 40});
  hint->SwipeUp();
  harness.RunFor(0.15);
  EXPECT_EQ(anchored(), (engine::Vec2{40, 40}));
  // Three frames plus the one shown by the call make 4 of the 6 fade frames: 0.75 * 4 / 6 = 0.5.
  EXPECT_NEAR(alpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(scale(), 0.833333f, 1e-5f);
  harness.RunFor(0.15 + 0.35);
  // Fourteen frames in: 6 of fade and 8 of the 15 that move. -200 + 400 * 8 / 15 is about 13,
  // within one frame's step of 0.
  EXPECT_NEAR(anchored().y, 0, 400 / 15.0f);
  EXPECT_EQ(anchored().x, 0);
  harness.RunFor(0.35);
  EXPECT_EQ(anchored().y, 200);
  harness.RunFor(0.3);
  EXPECT_NEAR(alpha(), 0, 1e-6f);
  EXPECT_FLOAT_EQ(scale(), 1.3f);
  // The fade-out holds for 0.5 s, then the second cycle fades in at the start point.
  harness.RunFor(0.2);
  EXPECT_EQ(anchored(), (engine::Vec2{0, 200}));
  // A cycle is 6 + 15 + 10 = 31 frames, and the call plus the 30 run so far use them up, so this
  // frame opens the second cycle.
  harness.RunFrames(1);
  EXPECT_EQ(anchored(), (engine::Vec2{0, -200}));
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 0.75f);
  harness.RunFor(10.0);
  EXPECT_TRUE(running()) << "a one-way swipe repeats until stopped";
}

TEST_F(SwipeHintImageTest, FlashHandBlinksTwentyTimesInOnePointFifteenSecondsEach) {
  hint->myrect->SetAnchoredPosition({300, 100});
  hint->FlashHand();
  EXPECT_EQ(anchored(), (engine::Vec2{0, 0}));
  for (int blink = 0; blink < 20; ++blink) {
    SCOPED_TRACE(blink);
    // The first blink is a frame ahead because the call has shown its first frame. Each later one
    // starts 1.15 s after the one before: 0.5 to bright, 0.5 to clear and 0.15 of rest.
    harness.RunFor(blink == 0 ? 0.5 - kFrame : 0.5);
    EXPECT_FLOAT_EQ(alpha(), 0.75f) << "bright at the end of the blink-in";
    harness.RunFor(0.5);
    EXPECT_NEAR(alpha(), 0, 1e-6f) << "clear for the last 0.15 s";
    harness.RunFor(0.15);
    EXPECT_TRUE(running());
  }
  harness.RunFrames(1);
  EXPECT_FALSE(running());
  EXPECT_NEAR(alpha(), 0, 1e-6f);
}

TEST_F(SwipeHintImageTest, StartingAOneWaySwipeStopsAPathSwipeAtOnceWithoutAFadeOut) {
  hint->SwipeBetweenPoints({{0, -150}, {-150, -50}, {150, 50}, {0, 150}});
  harness.RunFor(0.3 + 0.4);
  // A copy of the handle, because SwipeUp puts its own sequence in rotine and the old one must
  // still be asked about.
  const engine::SequenceHandle path = hint->rotine;
  const engine::Vec2 where = anchored();
  hint->SwipeUp();
  EXPECT_FALSE(path.running());
  // One fade frame of six gives 0.125; carrying on from the path's 0.75 would fail.
  EXPECT_LT(alpha(), 0.2f) << "the new swipe fades in from clear";
  harness.RunFor(0.2);
  EXPECT_EQ(anchored(), where) << "nothing moves the hand during the new fade-in";
  EXPECT_GT(alpha(), 0.4f);
}

TEST_F(SwipeHintImageTest, APathVisitsItsPointsInOrderAndStartsAgainAtTheFirst) {
  const std::vector<engine::Vec2> points{{0, -150}, {-150, -50}, {150, 50}};
  hint->SwipeBetweenPoints(points);
  EXPECT_EQ(anchored(), points[0]);
  harness.RunFor(0.3 - kFrame + 0.75);
  EXPECT_EQ(anchored(), points[1]);
  harness.RunFor(0.75);
  EXPECT_EQ(anchored(), points[2]);
  // No segment leads from the last point back to the first. The hand jumps there, so after one
  // more 0.75 s it has reached the second point.
  harness.RunFor(0.75);
  EXPECT_EQ(anchored(), points[1]) << "the next round begins with the first segment";
}

TEST_F(SwipeHintImageTest, APathOfFewerThanTwoPointsIsRefusedWithALogLine) {
  for (const std::vector<engine::Vec2>& points :
       {std::vector<engine::Vec2>{}, std::vector<engine::Vec2>{{10, 10}}}) {
    harness.log().Clear();
    hint->SwipeBetweenPoints(points);
    harness.RunFrames(2);
    EXPECT_FALSE(running());
    EXPECT_TRUE(harness.log().ContainsInfo("SwipeBetweenPoints needs at least two points"));
  }
}

TEST_F(SwipeHintImageTest, EndingAScreenSwipeDuringItsMoveFadesOutAndReturnsToTheStart) {
  group->SetAlpha(0.2f);
  const engine::Vec3 from{-2, -1, 0};
  const engine::Vec3 to{2, 1, 0};
  hint->SwipeFromTo(from, to);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "from-to swipes make the group opaque";
  EXPECT_NEAR(onScreen().x, ScreenOf(from).x, 1e-3f);
  // Past the fade-in and 0.4 s into a move of 0.75 s, so the hand is between the two points.
  harness.RunFor(0.3 - kFrame + 0.4);
  const engine::Vec2 midway = onScreen();
  EXPECT_GT(midway.x, ScreenOf(from).x);
  EXPECT_LT(midway.x, ScreenOf(to).x);

  hint->EndMovment();
  // The fade itself takes 0.3 s; the remaining 0.2 s of the phase hold the clear hand. Only the
  // frame after that ends the sequence and puts the hand back at its start.
  harness.RunFor(0.3);
  EXPECT_EQ(onScreen(), midway) << "the rest of the move is skipped";
  EXPECT_NEAR(alpha(), 0, 1e-6f);
  EXPECT_FLOAT_EQ(scale(), 1.3f);
  harness.RunFor(0.2);
  EXPECT_TRUE(running()) << "the fade-out lasts 0.5 s and is never cut short";
  harness.RunFrames(1);
  EXPECT_FALSE(running());
  EXPECT_NEAR(onScreen().x, ScreenOf(from).x, 1e-3f);
  EXPECT_NEAR(onScreen().y, ScreenOf(from).y, 1e-3f);
}

TEST_F(SwipeHintImageTest, AnObjectSwipeFollowsItsTargetFromOneCycleToTheNext) {
  engine::Object& ball = world().CreateObject("Ball");
  engine::Object& goal = world().CreateObject("Goal");
  goal.transform().SetPosition({2, 0, 0});
  hint->SwipeFromToTransform(&ball.transform(), &goal.transform());
  harness.RunFor(0.3 - kFrame + 0.75);
  EXPECT_NEAR(onScreen().x, ScreenOf({2, 0, 0}).x, 1e-3f);
  // Changed at the end of the first move. The next arrival is 0.5 s of fade-out, 0.3 s of fade-in
  // and 0.75 s of move later, and it must use the new place.
  goal.transform().SetPosition({-2, 1, 0});
  harness.RunFor(0.5 + 0.3 + 0.75);
  EXPECT_NEAR(onScreen().x, ScreenOf({-2, 1, 0}).x, 1e-3f);
  EXPECT_NEAR(onScreen().y, ScreenOf({-2, 1, 0}).y, 1e-3f);
}

TEST_F(SwipeHintImageTest, StopHandHidesOnlyOnceAnAnimationRanAndResetRestoresTheHand) {
  hint->StopHand();
  EXPECT_TRUE(hint->targetImgRect->object().activeSelf()) << "nothing ran yet";
  hint->SwipeRight();
  harness.RunFor(0.5);
  hint->StopHand();
  EXPECT_FALSE(running());
  EXPECT_FALSE(hint->targetImgRect->object().activeSelf());
  // Undoes what a swipe cut off midway leaves behind: back to the centre, full scale and the 0.75
  // alpha that a finished fade-in gives.
  hint->ResetHand();
  EXPECT_EQ(anchored(), (engine::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(SwipeHintImageTest, ASecondHandLogsAndStaysUnregistered) {
  engine::Object& other = world().CreateObject("Other Hint");
  other.AddComponent<engine::RectTransform>();
  other.AddComponent<SwipeHintImage>();
  EXPECT_EQ(SwipeHintImage::instance.get(), hint);
  EXPECT_TRUE(harness.log().ContainsInfo("hint error"));
}

}  // namespace
