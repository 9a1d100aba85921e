#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"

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

}  // namespace
}  // namespace engine::testing
