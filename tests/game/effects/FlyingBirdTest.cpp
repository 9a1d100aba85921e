/*
 * Checks a UI bird that flies from one random point to the next inside a given area. The fixture
 * builds a canvas, a sky rectangle and a bird within it, and the tests then watch the bird's
 * current target and position frame by frame. Bad setups, such as an area that is too small or
 * missing, have to end in a logged error and not in an endless search.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/effects/FlyingBird_UIEffect.h"

namespace {

class FlyingBirdTest : public ::testing::Test {
 protected:
  FlyingBirdTest() {
    engine::UiSystem::Install(harness.world());
    canvas = &harness.world().CreateObject("Canvas").AddComponent<engine::Canvas>();
  }

  FlyingBird_UIEffect& Bird(engine::Vec2 area, engine::Vec2 start, float speed) {
    engine::Object& sky = harness.world().CreateObject("Sky", &canvas->transform());
    auto& skyRect = sky.AddComponent<engine::RectTransform>();
    skyRect.sizeDelta = area;
    // The bird is a child of the sky, so its anchored position is relative to the area it flies
    // in.
    engine::Object& object = harness.world().CreateObject("Bird", &sky.transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = start;
    auto& bird = object.AddComponent<FlyingBird_UIEffect>();
    bird.rectFlyIn = skyRect;
    bird.speed = speed;
    return bird;
  }

  engine::testing::World harness;
  engine::Canvas* canvas = nullptr;
};

TEST_F(FlyingBirdTest, EveryNewTargetIsFarFromWhereTheBirdWas) {
  FlyingBird_UIEffect& bird = Bird({1200, 800}, {0, 0}, 3000);
  harness.RunFrames(1);
  int targets = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // A new target is drawn during the frame, so position and target are both noted before it
    // runs.
    const engine::Vec2 before = bird.myRect->anchoredPosition;
    const engine::Vec2 target = bird.randompoint;
    harness.RunFrames(1);
    if (bird.randompoint == target) continue;
    ++targets;
    EXPECT_GE(engine::Vec2::Distance(bird.randompoint, before), bird.minumemDistanceThreshold);
    // The range is not symmetric: the left limit is 1200 / -1.5 = -800, the right one 1200 / 2 =
    // 600.
    EXPECT_GE(bird.randompoint.x, 1200 / -1.5f);
    EXPECT_LE(bird.randompoint.x, 600);
    EXPECT_LE(std::abs(bird.randompoint.y), 400);
  }
  EXPECT_GT(targets, 5) << "a fast bird keeps choosing";
  EXPECT_FALSE(harness.log().ContainsError("FlyingBird_UIEffect"));
}

TEST_F(FlyingBirdTest, ABirdFarFromTheOriginFliesThereFirst) {
  FlyingBird_UIEffect& bird = Bird({1200, 800}, {300, 0}, 100);
  harness.RunFor(1);
  // The target starts at the origin, and a bird 300 units away flies there before it draws
  // another. After one second at speed 100 it is near x = 200.
  EXPECT_EQ(bird.randompoint, engine::Vec2(0, 0));
  EXPECT_NEAR(bird.myRect->anchoredPosition.x, 200, 5);
}

TEST_F(FlyingBirdTest, AnAreaTooSmallForTheThresholdIsReportedNotHung) {
  // Here x can run from about -67 to 50 and y from -50 to 50, so no point is more than about 84
  // units from the bird at the centre.
  FlyingBird_UIEffect& bird = Bird({100, 100}, {0, 0}, 50);
  harness.RunFor(2);
  EXPECT_TRUE(harness.log().ContainsError("Bird"));
  EXPECT_NE(bird.randompoint, engine::Vec2(0, 0)) << "it still flies to a point it drew";
}

TEST_F(FlyingBirdTest, AMissingAreaIsReported) {
  FlyingBird_UIEffect& bird = Bird({100, 100}, {0, 0}, 50);
  // The area is cleared before the first frame, so the bird never runs with a valid one.
  bird.rectFlyIn = nullptr;
  harness.RunFrames(2);
  EXPECT_TRUE(harness.log().ContainsError("rectFlyIn"));
  EXPECT_FALSE(bird.enabled());
}

}  // namespace
