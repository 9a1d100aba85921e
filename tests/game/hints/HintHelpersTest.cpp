/*
 * Runs two hint helpers in small scenes: an overlay that blinks and then fades away, and a handler
 * that moves an object with the pointer and leaves a trail. The overlay tests share a fixture that
 * prepares everything while the overlay is inactive, so activating it is what starts the
 * component. Alpha is sampled over the whole run to count blinks, and the trail is watched through
 * a reference that turns false once its object is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/hints/HintAnimateCanvas.h"
#include "game/hints/HintHandler.h"

namespace {

class HintAnimateCanvasTest : public ::testing::Test {
 protected:
  // No frame has run when the overlay is switched off, so the blink component added by the member
  // initialiser below has not begun to animate.
  HintAnimateCanvasTest() {
    engine::Object& canvas = harness.world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    overlay.SetActive(false);
    overlay.transform().SetParent(&canvas.transform());
    overlay.AddComponent<engine::RectTransform>();
    engine::Object& hand = harness.world().CreateObject("Hand", &overlay.transform());
    content = &hand.AddComponent<engine::RectTransform>();
    // Place and scale are set away from the values expected after the run, so the reset at the end
    // can be seen.
    content->SetAnchoredPosition({300, 300});
    hand.transform().SetLocalScale({2, 2, 2});
    blink.canvasGroup = &overlay.AddComponent<engine::CanvasGroup>();
    blink.flashsCount = 2;
    blink.flashTime = 0.25f;
  }

  // The members depend on each other in this order: the overlay is created in the harness's world,
  // and the blink component is added to the overlay.
  engine::testing::World harness;
  engine::Object& overlay = harness.world().CreateObject("Overlay");
  HintAnimateCanvas& blink = overlay.AddComponent<HintAnimateCanvas>();
  engine::RectTransform* content = nullptr;
};

TEST_F(HintAnimateCanvasTest, BlinksItsCountThenFadesAwayAndPutsItsContentBack) {
  blink.startAutamticly = true;
  overlay.SetActive(true);
  std::vector<float> alphas;
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        // The condition also records the alpha each time it is asked, which gives the series
        // examined below.
        alphas.push_back(blink.canvasGroup->alpha);
        return !overlay.activeSelf();
      },
      3.0));
  // Before the fade-away (the first alpha under 0.6) the overlay dips to 0.6 twice.
  const auto fadeAway =
      std::find_if(alphas.begin(), alphas.end(), [](float a) { return a < 0.59f; });
  int dips = 0;
  // Counts falling edges only: in 1, 0.8, 0.6, 0.6, 0.8 just the first 0.6 has a higher value
  // before it, so a held low counts once. The scan starts at the second sample because it looks
  // one back.
  for (auto it = alphas.begin() + 1; it < fadeAway; ++it) dips += *it <= 0.61f && *(it - 1) > 0.61f;
  EXPECT_EQ(dips, 2);
  EXPECT_NEAR(*std::min_element(alphas.begin(), fadeAway), 0.6f, 0.01f);
  EXPECT_FLOAT_EQ(blink.canvasGroup->alpha, 0);
  EXPECT_EQ(content->anchoredPositionValue(), (engine::Vec2{25, -50}));
  EXPECT_EQ(content->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(HintAnimateCanvasTest, WithoutAutomaticStartItWaitsForTheCall) {
  overlay.SetActive(true);
  // Long enough for a blink to have started by itself; the alpha must still be 1 when the call
  // comes.
  harness.RunFor(2.0);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_FLOAT_EQ(blink.canvasGroup->alpha, 1);
  blink.StartAnimation();
  EXPECT_TRUE(harness.RunUntil([&] { return !overlay.activeSelf(); }, 3.0));
}

TEST(HintHandlerTest, ATrailFollowsTheFingerAndLingersTwoSecondsAfterTheLift) {
  engine::testing::World harness;
  engine::Object& eye = harness.world().CreateObject("Eye");
  eye.transform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  engine::Object& blade = harness.world().CreateObject("Blade");
  blade.SetActive(false);
  engine::Object& finger = harness.world().CreateObject("Finger");
  finger.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
  auto& handler = finger.AddComponent<HintHandler>();
  handler.cam = &camera;
  handler.Blade = &blade;
  harness.RunFrames(1);

  // On the 720-pixel high screen, 360 pixels from the middle are 5 world units, so 144 pixels to
  // the right are 144 * 5 / 360 = 2 units, and the later 72 pixels down are 1 unit.
  harness.PointerDown({640 + 144, 360});
  harness.RunFrames(1);
  ASSERT_TRUE(handler.isCutting);
  ASSERT_TRUE(handler.currentBlade);
  EXPECT_EQ(handler.currentBlade->transform().parent(), &finger.transform());
  EXPECT_NEAR(finger.transform().position().x, 144 * 5 / 360.0f, 1e-3f);
  harness.PointerMove({640, 360 - 72});
  harness.RunFrames(1);
  EXPECT_NEAR(finger.transform().position().x, 0, 1e-3f);
  EXPECT_NEAR(finger.transform().position().y, -1, 1e-3f);

  harness.PointerUp({640, 360 - 72});
  harness.RunFrames(1);
  EXPECT_FALSE(handler.isCutting);
  // A copy keeps watching this one trail, whatever the handler's own field is set to later.
  const engine::Ref<engine::Object> trail = handler.currentBlade;
  ASSERT_TRUE(trail);
  // The trail is detached on the lift, so it no longer moves with the finger while it lingers.
  EXPECT_EQ(trail->transform().parent(), nullptr);
  // One frame has passed since the lift, so this check falls just under 2 s and the next one just
  // over.
  harness.RunFor(1.9);
  EXPECT_TRUE(trail);
  harness.RunFor(0.2);
  EXPECT_FALSE(trail);
}

}  // namespace
