/*
 * Checks the timed fades of the wheel's screen and of the prize window placed under it. The
 * fixture builds both objects by hand, inactive, and wires the window's fields itself, so no scene
 * is loaded. The tests activate objects, move time on with RunFor, and read alpha and the active
 * flags between the waits.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/FortuneWheelCanvasHolder.h"
#include "game/rewards/FortuneWheelRewardWindow.h"

namespace {

// The wheel's screen with its prize window inside, both hidden.
class WheelFadesTest : public ::testing::Test {
 protected:
  WheelFadesTest() {
    screen.SetActive(false);
    screenGroup = &screen.AddComponent<engine::CanvasGroup>();
    holder = &screen.AddComponent<FortuneWheelCanvasHolder>();
    window.SetActive(false);
    reward = &window.AddComponent<FortuneWheelRewardWindow>();
    reward->group = &window.AddComponent<engine::CanvasGroup>();
    reward->collectButton = &window.AddComponent<engine::Button>();
    reward->fortuneWheelCanvasHolder = holder;
    reward->valueText = &harness.world().CreateObject("Value").AddComponent<engine::TextLabel>();
    reward->noVideoText = &harness.world().CreateObject("Note").AddComponent<engine::TextLabel>();
  }

  // Must stay declared before screen and window, which are initialised from it in declaration
  // order.
  engine::testing::World harness;
  engine::Object& screen = harness.world().CreateObject("Screen");
  engine::Object& window = harness.world().CreateObject("Window", &screen.transform());
  engine::CanvasGroup* screenGroup = nullptr;
  FortuneWheelCanvasHolder* holder = nullptr;
  FortuneWheelRewardWindow* reward = nullptr;
};

TEST_F(WheelFadesTest, TheScreenFadesInWhilePausedAndOutBeforeItHides) {
  // With scaled time stopped, the alpha can only move if the fade runs on unscaled time.
  harness.world().clock().SetTimeScale(0);
  screen.SetActive(true);
  // Half alpha after 0.35 s fits a fade of about 0.7 s, so 0.35 + 0.4 = 0.75 s lies just past its
  // end.
  harness.RunFor(0.35);
  EXPECT_NEAR(screenGroup->alphaValue(), 0.5f, 0.05f);
  harness.RunFor(0.4);
  EXPECT_FLOAT_EQ(screenGroup->alphaValue(), 1);
  EXPECT_TRUE(screen.activeSelf());

  holder->Disappear();
  harness.RunFor(0.8);
  EXPECT_FLOAT_EQ(screenGroup->alphaValue(), 0);
  EXPECT_FALSE(screen.activeSelf());
}

TEST_F(WheelFadesTest, CollectingThePrizeFadesTheWindowThenTheScreenAway) {
  screen.SetActive(true);
  window.SetActive(true);
  reward->ShowValueReward(7);
  EXPECT_EQ(reward->valueText->textValue(), "+7");
  EXPECT_EQ(reward->noVideoText->textValue(), "+7");
  EXPECT_EQ(reward->Valuecollected, 7);
  harness.RunFor(0.8);
  EXPECT_FLOAT_EQ(reward->group->alphaValue(), 1);
  EXPECT_TRUE(reward->collectButton->interactable);

  reward->OnCollectRewardButton();
  EXPECT_FALSE(reward->collectButton->interactable) << "one collection";
  // At this point only the window has gone; the longer second wait covers the screen's own fade,
  // which pins the order.
  harness.RunFor(0.6);
  EXPECT_FALSE(window.activeSelf());
  EXPECT_TRUE(screen.activeSelf());
  harness.RunFor(0.8);
  EXPECT_FALSE(screen.activeSelf());
}

}  // namespace
