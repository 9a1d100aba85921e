/*
 * Checks the heart counter by itself: each hit lowers the health and rewrites the text, and the
 * hit that reaches zero marks the game lost, opens the end panel and pauses the game. The fixture
 * records the pause events in order, which lets a test tell one pause from two and see which state
 * came last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/World.h"
#include "engine/ui/TextLabel.h"
#include "game/kit/Progress_HealthHolder.h"
#include "tests/game/support/ControllerStandIn.h"

namespace {

using quillora::test::ControllerStandIn;
using GameController = ControllerStandIn::GameController;

class ProgressHealthHolderTest : public ::testing::Test {
 protected:
  ProgressHealthHolderTest() {
    endPanel.SetActive(false);
    health.healthText = &text;
    health.endPanel = endPanel;
    text.SetText("x3");
    GameController::OnGamePause.Add(this, [this](bool paused) { pauses.push_back(paused); });
  }
  // The handler captures this fixture and the event is static, so it must be removed before the
  // fixture is gone.
  ~ProgressHealthHolderTest() override { GameController::OnGamePause.Remove(this); }

  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};
  engine::Object& counter = harness.world().CreateObject("Health");
  Progress_HealthHolder& health = counter.AddComponent<Progress_HealthHolder>();
  engine::TextLabel& text = counter.AddComponent<engine::TextLabel>();
  engine::Object& endPanel = harness.world().CreateObject("End Panel");
  std::vector<bool> pauses;
};

TEST_F(ProgressHealthHolderTest, ThreeHitsLoseTheGameAndAFourthChangesNothing) {
  const std::vector<std::string> texts{"x2", "x1", "x0"};
  for (const std::string& expected : texts) {
    EXPECT_FALSE(health.loosed);
    EXPECT_FALSE(endPanel.activeSelf());
    health.DecreaseHealth();
    EXPECT_EQ(text.textValue(), expected);
  }
  EXPECT_TRUE(health.loosed);
  EXPECT_TRUE(endPanel.activeSelf());
  EXPECT_EQ(pauses, std::vector<bool>{true});
  health.DecreaseHealth();
  EXPECT_EQ(health.currentHealth, 0);
  EXPECT_EQ(text.textValue(), "x0");
  EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(ProgressHealthHolderTest, ALostGameStaysPausedWhenThePauseMenuCloses) {
  for (int hit = 0; hit < 3; ++hit) health.DecreaseHealth();
  standIn.controller().CallGamePauseState(true);
  // Closing the menu announces false. The lost game has to answer with true within the next frame,
  // so the last recorded state is a pause.
  standIn.controller().CallGamePauseState(false);
  harness.RunFrames(1);
  ASSERT_FALSE(pauses.empty());
  EXPECT_TRUE(pauses.back());
}

TEST_F(ProgressHealthHolderTest, ResumingAGameStillInPlayIsLeftAlone) {
  health.DecreaseHealth();
  standIn.controller().CallGamePauseState(false);
  harness.RunFrames(1);
  // The single false is the resume itself; a game with hearts left must not add a pause after it.
  EXPECT_EQ(pauses, std::vector<bool>{false});
}

TEST_F(ProgressHealthHolderTest, RestartActsOnceHoweverOftenTapped) {
  for (int hit = 0; hit < 3; ++hit) health.DecreaseHealth();
  health.RestartLevel();
  EXPECT_TRUE(standIn.controller().restartStage);
  health.RestartLevel();
  health.RestartLevel();
  // The extra taps must not get as far as the point where a repeated restart is logged as ignored.
  EXPECT_FALSE(harness.log().ContainsInfo("this restart is ignored"));
}

}  // namespace
