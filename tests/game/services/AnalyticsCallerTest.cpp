/*
 * Checks which analytics events are sent, first by calling the reporter directly and then by
 * letting the game controller run a level through restarts and its later stages. The fake service
 * records events in order, and the tests compare whole lists, so an extra, missing or misplaced
 * event fails them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestStageEnder.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceFakes.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/services/AnalyticsCaller.h"

namespace {

using Event = engine::FakeAnalytics::Event;
using com::Orblin::Verdanta::Core::GameController;

engine::testing::World::Options ControllerScenes() {
  engine::testing::World::Options options;
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
  return options;
}

class AnalyticsCallerTest : public ::testing::Test {
 protected:
  AnalyticsCallerTest() {
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
  }
  // The pause event is static, so its handlers would otherwise carry over into the next test.
  ~AnalyticsCallerTest() override { GameController::OnGamePause.Clear(); }

  engine::FakeAnalytics& analytics() {
    return harness.world().Service<engine::ServiceFakes>().analytics();
  }

  engine::testing::World harness{ControllerScenes()};
};

TEST_F(AnalyticsCallerTest, EachReportSendsExactlyOneEventAndASecondCallerDestroysItself) {
  auto& first = harness.world().CreateObject("Analytics").AddComponent<AnalyticsCaller>();
  // A Ref turns false once its object is destroyed, so it can be tested after the duplicate has
  // gone, where a plain reference would dangle.
  engine::Ref<AnalyticsCaller> second =
      &harness.world().CreateObject("Analytics (again)").AddComponent<AnalyticsCaller>();
  harness.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AnalyticsCaller::instance.get(), &first);
  // Two callers were created but the service was initialized once, so the duplicate gave way
  // before doing any setup of its own.
  EXPECT_EQ(analytics().initializeCount(), 1);

  first.ReportStartMiniGame("level_1");
  first.ReportFailMiniGame("level_1");
  first.ReportPrgressLevelComplete("level_1");
  first.RaiseErrorEvent("no such scene");
  EXPECT_EQ(analytics().events(), (std::vector<Event>{{"progression", "start", "level_1"},
                                                      {"progression", "fail", "level_1"},
                                                      {"progression", "complete", "level_1"},
                                                      {"error", "error", "no such scene"}}));
}

TEST_F(AnalyticsCallerTest, TheControllerReportsStartsRestartsWithReportingAndTheCompletion) {
  ASSERT_TRUE(harness.LoadScene("ControllerMain"));
  harness.RunFrames(3);
  GameController* controller = GameController::Instance.get();
  ASSERT_NE(controller, nullptr);
  const std::string level = controller->copticDatabase.levels.at(0).key;
  // Stages load beside the main scene: two scenes mean that a stage is open, one that the map is
  // showing or the next stage is still to come.
  auto stageLoaded = [&] { return harness.scenes().sceneCount() == 2; };
  auto onMapOrNextStage = [&] { return harness.scenes().sceneCount() == 1; };

  controller->PlayMiniGame(controller->copticDatabase.levels.at(0).value.keyLetter, level);
  ASSERT_TRUE(harness.RunUntil(stageLoaded, 3.0));
  controller->RestartGame(false);  // a restart without reporting
  // The wait for a single scene comes first, because the old stage still counts as loaded right
  // after the restart call and would satisfy the second wait at once.
  ASSERT_TRUE(harness.RunUntil(onMapOrNextStage, 3.0));
  ASSERT_TRUE(harness.RunUntil(stageLoaded, 3.0));
  controller->RestartGame(true);
  ASSERT_TRUE(harness.RunUntil(onMapOrNextStage, 3.0));
  ASSERT_TRUE(harness.RunUntil(stageLoaded, 3.0));
  // The first start comes from PlayMiniGame. The silent restart adds just another start, while the
  // reporting one adds a fail and then a start.
  EXPECT_EQ(analytics().events(), (std::vector<Event>{{"progression", "start", level},
                                                      {"progression", "start", level},
                                                      {"progression", "fail", level},
                                                      {"progression", "start", level}}));
  // Emptied so that the last comparison sees nothing but the events sent from here on.
  analytics().Clear();

  controller->QuitMiniGame(true, 3);
  // The three passes are the study, quiz and trace stages. A pass waits for the previous stage to
  // close and its own to open before quitting it as completed.
  for (int stage = 0; stage < 3; ++stage) {
    ASSERT_TRUE(harness.RunUntil(onMapOrNextStage, 3.0));
    ASSERT_TRUE(harness.RunUntil(stageLoaded, 3.0));
    harness.RunFrames(1);
    if (stage == 0) controller->QuitStudyGame(true);
    if (stage == 1) controller->QuitQuizGame(true);
    if (stage == 2) controller->QuitTraceGame(true);
  }
  harness.RunFrames(3);
  // One completion is sent for the whole level, and moving between its stages sends no further
  // start.
  EXPECT_EQ(analytics().events(), (std::vector<Event>{{"progression", "complete", level}}));
  EXPECT_TRUE(controller->copticDatabase.IsLevelCopmlete(level));
}

}  // namespace
