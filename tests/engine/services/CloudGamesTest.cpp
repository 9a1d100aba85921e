/*
 * Covers the achievements, progress and best scores that DesktopCloudGames keeps in a local
 * settings store. The tests report values, call Reopen to read them back through a new store and
 * client, and check what survived. Progress and scores only rise, calls made while signed out
 * change nothing, and stored text of the wrong shape is set aside. A last test holds the recording
 * fake to the progress and sign-in rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/DesktopCloudGames.h"
#include "engine/services/FakeCloudGames.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

class CloudGamesTest : public ::testing::Test {
 protected:
  void Reopen() {
    // The client works on the store it was given, so it goes before that store is replaced.
    cloud.reset();
    store = SettingsStore::Open(folder.path() / "settings.db");
    cloud = std::make_unique<DesktopCloudGames>(*store);
  }

  LogCapture log;
  TempFolder folder;
  std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder.path() / "settings.db");
  std::unique_ptr<DesktopCloudGames> cloud = std::make_unique<DesktopCloudGames>(*store);
};

TEST_F(CloudGamesTest, ProgressKeepsTheHighestReportAndUnlocksAtTheTarget) {
  struct Report {
    int64_t current;
    int64_t progress;
    bool unlocked;
  };
  // Star totals as the map reports them on every visit: never added up, never lowered.
  const Report reports[] = {{5, 5, false}, {3, 5, false}, {5, 5, false},
                            {9, 9, true},  {2, 9, true},  {12, 12, true}};
  // The target is 9. The 3 after a 5 leaves 5, the 9 unlocks, the 2 after it changes neither
  // value, and 12 is kept as it is instead of being cut to the target.
  for (const Report& r : reports) {
    SCOPED_TRACE(r.current);
    cloud->ReportProgress("c9Stars", r.current, 9);
    EXPECT_EQ(cloud->Progress("c9Stars"), r.progress);
    EXPECT_EQ(cloud->IsUnlocked("c9Stars"), r.unlocked);
  }
  Reopen();
  EXPECT_EQ(cloud->Progress("c9Stars"), 12);
  EXPECT_TRUE(cloud->IsUnlocked("c9Stars"));
}

TEST_F(CloudGamesTest, UnlocksAndBestScoresSurviveARestart) {
  cloud->Unlock("Welcome");
  cloud->Unlock("Welcome");
  for (int64_t score : {10, 4, 12, 11}) cloud->SubmitScore("HallofFame", score);
  Reopen();
  EXPECT_TRUE(cloud->IsUnlocked("Welcome"));
  EXPECT_FALSE(cloud->IsUnlocked("firstlevel"));
  EXPECT_EQ(cloud->BestScore("HallofFame"), 12);
  EXPECT_EQ(cloud->BestScore("Elsewhere"), std::nullopt);
  EXPECT_FALSE(log.ContainsError(""));
}

TEST_F(CloudGamesTest, CallsWhileSignedOutAreIgnored) {
  // The client already exists, so the sign-in state has to be read from the store at the time of
  // the call.
  store->SetInt(DesktopCloudGames::kSignedInKey, 0);
  EXPECT_FALSE(cloud->signedIn());
  cloud->Unlock("Welcome");
  cloud->ReportProgress("c9Stars", 9, 9);
  cloud->SubmitScore("HallofFame", 3);
  EXPECT_FALSE(cloud->IsUnlocked("Welcome"));
  EXPECT_EQ(cloud->Progress("c9Stars"), 0);
  EXPECT_EQ(cloud->BestScore("HallofFame"), std::nullopt);
  store->DeleteKey(DesktopCloudGames::kSignedInKey);
  EXPECT_TRUE(cloud->signedIn()) << "a local player counts as signed in";
}

TEST_F(CloudGamesTest, ATargetThatCannotBeReachedIsRefused) {
  // With a target of 0 a plain comparison would unlock at once, since 3 is already past it.
  cloud->ReportProgress("c0Stars", 3, 0);
  EXPECT_FALSE(cloud->IsUnlocked("c0Stars"));
  EXPECT_TRUE(log.ContainsError("c0Stars"));
}

TEST_F(CloudGamesTest, UnreadableProgressIsKeptAsideAndStartsEmpty) {
  cloud.reset();
  // This is valid JSON, but with a number where an achievement's entry belongs, so it is the shape
  // that is refused.
  store->SetString(DesktopCloudGames::kProgressKey, R"({"achievements": {"Welcome": 3}})");
  store->Save();
  Reopen();
  EXPECT_TRUE(log.ContainsError(DesktopCloudGames::kProgressKey));
  EXPECT_FALSE(cloud->IsUnlocked("Welcome"));
  EXPECT_EQ(store->GetString(std::string(DesktopCloudGames::kProgressKey) + ".unreadable"),
            R"({"achievements": {"Welcome": 3}})");
  // Setting the old text aside must leave the main key usable for new progress.
  cloud->Unlock("Welcome");
  Reopen();
  EXPECT_TRUE(cloud->IsUnlocked("Welcome"));
}

TEST(FakeCloudGamesTest, RecordsEveryCallAndKeepsTheSameRules) {
  FakeCloudGames fake;
  fake.ReportProgress("c9Stars", 7, 9);
  fake.ReportProgress("c9Stars", 4, 9);
  fake.SetSignedIn(false);
  fake.Unlock("Welcome");
  using Call = FakeCloudGames::Call;
  // The lower 4 and the signed-out unlock are recorded, although neither changes the state checked
  // below.
  EXPECT_EQ(fake.calls(), (std::vector<Call>{{"progress", "c9Stars", 7, 9},
                                             {"progress", "c9Stars", 4, 9},
                                             {"unlock", "Welcome", 0, 0}}));
  EXPECT_EQ(fake.Progress("c9Stars"), 7);
  EXPECT_FALSE(fake.IsUnlocked("Welcome"));
}

}  // namespace
}  // namespace engine
