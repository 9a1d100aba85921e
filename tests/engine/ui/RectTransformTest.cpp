#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTweens.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {};

struct CornerCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Vec2 bottomLeft, topRight;
};

// Corners on the 1280×720 canvas for anchors, pivots and stretching.
TEST_F(RectTransformTest, CornersFollowAnchorsAndPivot) {
  const CornerCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {540, 310},
       {740, 410}},
      {"bottom-left pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {10, 20},
       {200, 100},
       {650, 380},
       {850, 480}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {1160, 640}, {1260, 690}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       {20, 10},
       {1260, 710}},
      {"stretched across the bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 16},
       {0, 80},
       {0, 16},
       {1280, 96}},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rect = Box(c.name, c.position, c.sizeDelta);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.pivot = c.pivot;
    const auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.topRight.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.topRight.y, 1e-3f);
  }
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsBox) {
  RectTransform& panel = Box("Panel", {-340, -160}, {400, 200});  // 100..500 x 100..300
  RectTransform& child = Box("Child", {0, 0}, {-20, -20}, &panel.transform());
  child.SetAnchors({0.5f, 0}, {1, 1});
  const auto corners = child.GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 310, 1e-3f);
  EXPECT_NEAR(corners[0].y, 110, 1e-3f);
  EXPECT_NEAR(corners[2].x, 490, 1e-3f);
  EXPECT_NEAR(corners[2].y, 290, 1e-3f);
  // Resizing the parent moves the stretched child with it.
  panel.SetSizeDelta({600, 200});
  EXPECT_NEAR(child.GetWorldCorners()[2].x, 590, 1e-3f);
}

// Layout keeps its lookups of parents, canvases and scalers between frames: moving a box to
// another parent, or adding, changing and destroying a canvas scaler, is still seen at once.
TEST_F(RectTransformTest, ReparentingAndScalersChangeTheLayoutAtOnce) {
  RectTransform& left = Box("Left", {-340, -160}, {400, 200});  // 100..500 x 100..300
  RectTransform& right = Box("Right", {340, 160}, {200, 100});  // 880..1080 x 470..570
  RectTransform& child = Box("Child", {0, 0}, {0, 0}, &left.transform());
  child.SetAnchors({0, 0}, {1, 1});
  EXPECT_NEAR(child.GetWorldCorners()[2].x, 500, 1e-3f);
  child.transform().SetParent(&right.transform(), false);
  EXPECT_NEAR(child.GetWorldCorners()[0].x, 880, 1e-3f);
  EXPECT_NEAR(child.GetWorldCorners()[2].y, 570, 1e-3f);

  RectTransform& full = Box("Full", {0, 0}, {0, 0});
  full.SetAnchors({0, 0}, {1, 1});
  EXPECT_NEAR(full.rect().width, 1280, 1e-3f);
  auto& scaler = canvas_->object().AddComponent<CanvasScaler>();
  scaler.referenceResolution = {640, 360};  // two reference pixels a canvas unit
  EXPECT_NEAR(full.rect().width, 640, 1e-3f);
  scaler.referenceResolution = {1280, 720};
  EXPECT_NEAR(full.rect().width, 1280, 1e-3f);
  scaler.referenceResolution = {640, 360};
  world().Destroy(scaler);
  EXPECT_NEAR(full.rect().width, 1280, 1e-3f);
}

// A child of a scaled, stretched-anchor parent lands exactly on the asked point and stays there
// through the next layout.
TEST_F(RectTransformTest, AScreenPositionIsKeptAsAnAnchoredPosition) {
  RectTransform& panel = Box("Panel", {-340, -160}, {400, 200});
  panel.transform().SetLocalScale({2, 2, 1});
  RectTransform& hand = Box("Hand", {10, 10}, {50, 50}, &panel.transform());
  hand.SetAnchors({0, 0}, {1, 0});
  hand.SetScreenPosition({700, 420});
  EXPECT_NEAR(hand.screenPosition().x, 700, 1e-3f);
  EXPECT_NEAR(hand.screenPosition().y, 420, 1e-3f);
  hand.Sync();
  EXPECT_NEAR(hand.transform().position().x, 700, 1e-3f);
  EXPECT_NEAR(hand.transform().position().y, 420, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTurnedAndScaledBoxes) {
  RectTransform& rect = Box("Turned", {0, 0}, {200, 100});
  rect.transform().SetLocalEulerAngles({0, 0, 90});
  rect.transform().SetLocalScale({2, 2, 1});
  Vec2 local;
  ASSERT_TRUE(rect.ScreenPointToLocal({640, 360 + 100}, local));
  // Turned a quarter either way, the screen's up is the box's ±x; scaled by two.
  EXPECT_NEAR(std::abs(local.x), 50, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  EXPECT_TRUE(rect.ContainsScreenPoint({640, 360 + 190}));
  EXPECT_FALSE(rect.ContainsScreenPoint({640 + 110, 360}));

  rect.transform().SetLocalScale({0, 2, 1});
  EXPECT_FALSE(rect.ScreenPointToLocal({640, 360}, local)) << "an edge-on box maps no point";
}

// Placing by world point moves anchoredPosition, so the UI's next layout keeps it there.
TEST_F(RectTransformTest, AWorldPositionSticksThroughTheNextLayout) {
  RectTransform& panel = Box("Panel", {-340, -160}, {400, 200});  // 100..500 x 100..300
  panel.transform().SetLocalScale({2, 2, 1});
  RectTransform& child = Box("Child", {0, 0}, {20, 20}, &panel.transform(), {0, 0});
  child.pivot = {0, 1};
  child.SetPosition({310, 250, 0});
  ui().Collect();
  EXPECT_NEAR(child.transform().position().x, 310, 1e-3f);
  EXPECT_NEAR(child.transform().position().y, 250, 1e-3f);
  // Scaled by two about the panel's centre (300, 200): 5 and 25 of the panel's units.
  EXPECT_NEAR(child.anchoredPosition.x, 205, 1e-3f);
  EXPECT_NEAR(child.anchoredPosition.y, 125, 1e-3f);

  RectTransform& root = Box("Root", {0, 0}, {10, 10});
  root.transform().SetParent(nullptr);
  root.SetPosition({40, 60, 0});
  ui().Collect();
  EXPECT_NEAR(root.transform().position().x, 40, 1e-3f);
  EXPECT_NEAR(root.transform().position().y, 60, 1e-3f);
}

// A UI jump rises by its power half way and lands on its world point, laid out or not.
TEST_F(RectTransformTest, AJumpLandsTheBoxOnItsWorldPoint) {
  RectTransform& ball = Box("Ball", {-540, -260}, {40, 40});  // at (100, 100)
  TweenSystem& tweens = world().Service<TweenSystem>();
  UiTweens::Jump(tweens, ball, {300, 100, 0}, 50, 1, 1.0f).SetEase(Ease::Linear);
  harness_.RunFor(0.5);
  EXPECT_NEAR(ball.transform().position().y, 150, 4.0f);
  harness_.RunFor(0.6);
  EXPECT_NEAR(ball.transform().position().x, 300, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 100, 1e-3f);
  EXPECT_NEAR(ball.anchoredPosition.x, -340, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
