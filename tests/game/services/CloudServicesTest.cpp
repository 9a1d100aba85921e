/*
 * Checks that scores and star achievements handed to CloudServices arrive at a recording fake in
 * the right order and with the right values. The fixture's tests call the component directly and
 * then read the fake's call list through ServiceFakes. The last test goes the long way round, from
 * a loaded scene through the game controller, and so builds its own world with an asset root.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/services/FakeCloudGames.h"
#include "engine/services/ServiceFakes.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/services/CloudServices.h"

namespace {

using Call = engine::FakeCloudGames::Call;

class CloudServicesTest : public ::testing::Test {
 protected:
  engine::FakeCloudGames& cloud() {
    return harness.world().Service<engine::ServiceFakes>().cloudGames();
  }
  CloudServices& Make(const char* name) {
    return harness.world().CreateObject(name).AddComponent<CloudServices>();
  }

  engine::testing::World harness;
};

TEST_F(CloudServicesTest, ASecondOneDestroysItselfAndSubmissionsGoToTheFirst) {
  CloudServices& first = Make("Cloud");
  EXPECT_EQ(CloudServices::Instance.get(), &first);
  CloudServices& second = Make("Cloud (later scene)");
  // The second component is already dead when AddComponent returns, with no frame run in between,
  // and Instance still points to the first.
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(CloudServices::Instance.get(), &first);
  CloudServices::Instance->SumbitScoreToLeaderboard(12);
  EXPECT_EQ(cloud().calls(), (std::vector<Call>{{"score", "HallofFame", 12}}));
  EXPECT_EQ(cloud().BestScore("HallofFame"), 12);
}

TEST_F(CloudServicesTest, StarAchievementsAdvanceTowardsTheNumberInTheirNames) {
  CloudServices& services = Make("Cloud");
  services.ReportStarAchievements(30);
  ASSERT_EQ(cloud().calls().size(), 15u);
  // The star count goes out as it is, not cut down to the target: 30 is reported against 9 as well
  // as against 285.
  EXPECT_EQ(cloud().calls().front(), (Call{"progress", "c9Stars", 30, 9}));
  EXPECT_EQ(cloud().calls().back(), (Call{"progress", "c285Stars", 30, 285}));
  for (const auto& achievement : CloudServices::kStarAchievements) {
    SCOPED_TRACE(achievement.name);
    EXPECT_EQ(std::string(achievement.name), "c" + std::to_string(achievement.target) + "Stars");
    EXPECT_EQ(cloud().IsUnlocked(achievement.name), achievement.target <= 30);
  }
  services.UnlockAchievement("firstlevel");
  EXPECT_TRUE(cloud().IsUnlocked("firstlevel"));
  cloud().SetSignedIn(false);
  EXPECT_FALSE(services.IsSignedIn());
}

TEST(CloudServicesControllerTest, TheMapSubmitsStarsOnlyWhileSignedIn) {
  engine::testing::World::Options options;
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
  engine::testing::World harness(options);
  quillora::RegisterGameComponents();
  auto& cloud = harness.world().Service<engine::ServiceFakes>().cloudGames();
  // Signed out before the scene loads, so that the controller's first frames already meet that
  // state.
  cloud.SetSignedIn(false);
  ASSERT_TRUE(harness.LoadScene("ControllerMain"));
  harness.RunFrames(3);
  auto* controller = com::Orblin::Verdanta::Core::GameController::Instance.get();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(harness.log().ContainsInfo("Not Logged in"));
  EXPECT_TRUE(cloud.calls().empty());

  cloud.SetSignedIn(true);
  controller->AddBonusStars(10);
  controller->ShowMap(true);
  ASSERT_EQ(cloud.calls().size(), 16u) << "the score, then the fifteen star achievements";
  // Ten bonus stars make the score 10, which reaches the target of 9 but not that of 15.
  EXPECT_EQ(cloud.calls()[0], (Call{"score", "HallofFame", 10}));
  EXPECT_TRUE(cloud.IsUnlocked("c9Stars"));
  EXPECT_FALSE(cloud.IsUnlocked("c15Stars"));
  // OnGamePause belongs to the class and outlives this world, so its handlers are dropped here
  // before later tests run.
  com::Orblin::Verdanta::Core::GameController::OnGamePause.Clear();
}

}  // namespace
