/*
 * Starts the whole game on a settings file written beforehand, plays a level, closes the game and
 * then inspects the file itself. Stores from shipped versions must load without errors and come
 * out in the current version, while a store from a newer version must be playable yet stay byte
 * for byte the same. The order matters throughout: the file has to be in place before Start, and
 * harness.reset() has to close the game before the final look at the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ControllerOnTestMap.h"
#include "StoreFiles.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ProgressDocument.h"

namespace com::Orblin::Verdanta::Core {
namespace {

namespace fs = std::filesystem;

// Every store a shipped version of the game wrote keeps loading: each fixture is the real
// settings.db of a fresh install that won level one (tests/fixtures/stores/<version>/). Add
// the store of every new progress version here.
class ShippedStoreTest : public ControllerOnTestMap,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedStoreTest, LoadsWithLevelOneWonAndSavesTheNextLevelAsTheCurrentVersion) {
  fs::copy_file(kShippedStores / GetParam() / "settings.db", storeFile);
  Start();
  const CopticDatabase& progress = controller->copticDatabase;
  EXPECT_TRUE(progress.IsLevelCopmlete(LevelKey(0)));
  EXPECT_EQ(progress.GetStars(LevelKey(0)), 3);
  // Index 0 is won, so the level now open is index 1.
  EXPECT_EQ(controller->lastLockedIndex, 1);
  EXPECT_EQ(WheelCount(), 1);
  EXPECT_FALSE(harness->world().Find("Panel Holder")) << "the first launch is over";
  EXPECT_FALSE(harness->store().readOnly());
  EXPECT_EQ(harness->log().Errors(), std::vector<std::string>{});

  WinLevel(1);
  // Closing the game first means the checks below read what really reached the disk, not what the
  // running game holds in memory.
  harness.reset();
  auto saved = engine::SettingsStore::Open(storeFile);
  EXPECT_EQ(saved->GetInt("COPTICDATABASE.version"), ProgressDocument::kVersion);
  const auto stats = ProgressDocument::Parse(saved->GetString("COPTICDATABASE")).stats;
  ASSERT_TRUE(stats);
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    // The keys are spelled out instead of taken from LevelKey, so a change of the key format,
    // which would orphan stored progress, fails here.
    const CopticDatabase::Stat* stat = stats->statsMap.Find(level == 0 ? "level_01" : "level_02");
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->collectedStars, 3);
    EXPECT_EQ(stat->playCounter, 1);
  }
  // One win came with the fixture and one was added by WinLevel.
  EXPECT_EQ(saved->GetInt("WheelSaveID"), 2);
  EXPECT_EQ(saved->GetString("PLAYERPREFS_LOCALIZAION_LOCAL"), "EN");
}

INSTANTIATE_TEST_SUITE_P(EveryShippedVersion, ShippedStoreTest,
                         ::testing::Values("unversioned", "version-1", "children-1"));

// A newer game's store: the child plays on what it holds, and nothing is ever written to it.
class NewerStoreTest : public ControllerOnTestMap {};

TEST_F(NewerStoreTest, IsPlayedFromButNeverWritten) {
  {
    // The block closes this store before the bytes are read and the game opens the same file.
    auto newer = engine::SettingsStore::Open(storeFile);
    newer->SetString("COPTICDATABASE",
                     R"({"statsMap":{"level_01":{"collectedStars":3,"playCounter":1}},)"
                     R"("badges":["owl"]})");
    // One above the current version, so the test stays valid when kVersion is raised.
    newer->SetInt("COPTICDATABASE.version", ProgressDocument::kVersion + 1);
    newer->SetInt("FirstTimeInApp", 1);
    ASSERT_TRUE(newer->Save());
  }
  const std::string bytes = ReadBytes(storeFile);
  Start();
  EXPECT_TRUE(
      harness->log().ContainsError("Settings store '" + storeFile.string() +
                                   "': the progress version \"COPTICDATABASE.version\" is " +
                                   std::to_string(ProgressDocument::kVersion + 1)));
  EXPECT_TRUE(harness->log().ContainsError("playing on without saving anything"));
  EXPECT_TRUE(harness->store().readOnly());
  EXPECT_EQ(controller->lastLockedIndex, 1) << "the newer progress is shown";

  WinLevel(1);
  // The session total is 3 stars from the file, 3 from the level just won and this bonus of 5,
  // which makes 11.
  controller->AddBonusStars(5);
  EXPECT_TRUE(controller->copticDatabase.IsLevelCopmlete(LevelKey(1))) << "for this session";
  EXPECT_EQ(controller->copticDatabase.CountStars(), 11);
  EXPECT_TRUE(harness->log().ContainsInfo("Settings not saved to '" + storeFile.string()));
  harness.reset();
  // Compared only after the game has closed, so a write made during shutdown would be caught too.
  EXPECT_EQ(ReadBytes(storeFile), bytes);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
