/*
 * Checks that several children can share one settings file without touching each other's progress.
 * The tests start the game on a store file, add, choose or remove children through ChildProfiles,
 * win levels, and then compare the controller, the cloud progress and the stored keys. The first
 * child uses the plain key names and later ones a prefix such as "child2.", which is what lets an
 * older store become the first child's. Whenever a test opens or reads the file itself, it first
 * resets the harness so that the running game has let go of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ControllerOnTestMap.h"
#include "StoreFiles.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ProgressDocument.h"
#include "game/profiles/ChildProfiles.h"
#include "game/services/CloudServices.h"

namespace com::Orblin::Verdanta::Core {
namespace {

namespace fs = std::filesystem;

// Every key of the file with its value as text.
std::map<std::string, std::string> Contents(const fs::path& file) {
  // Each key is read as a string with its integer value, turned into text, as the fallback, so
  // both kinds can be compared in one map. An empty prefix matches every key.
  auto store = engine::SettingsStore::Open(file);
  std::map<std::string, std::string> contents;
  for (const std::string& key : store->KeysStartingWith(""))
    contents[key] = store->GetString(key, std::to_string(store->GetInt(key)));
  return contents;
}

class ChildProgressTest : public ControllerOnTestMap {
 protected:
  ChildProfiles& children() { return ChildProfiles::Of(harness->world()); }
  int Stars() const { return controller->copticDatabase.CountStars(); }
  // The old game is destroyed before the new one starts, so the new one knows only what reached
  // the store.
  void Restart() {
    harness.reset();
    Start();
  }
};

// A store of today's format (one child, the keys the game has always used) is the first
// child's: every key keeps its value, and a second child starts at level one beside them.
class TodaysStoreTest : public ChildProgressTest,
                        public ::testing::WithParamInterface<const char*> {};

// The shipped store holds one won level: three stars, one wheel count and level index 1. These
// must still be there after a second child has played in the same file.
TEST_P(TodaysStoreTest, BecomesTheFirstChildWithNothingLost) {
  fs::copy_file(kShippedStores / GetParam() / "settings.db", storeFile);
  const std::map<std::string, std::string> before = Contents(storeFile);
  Start();
  ASSERT_EQ(children().children().size(), 1u);
  EXPECT_EQ(children().current()->id, 1);
  EXPECT_EQ(controller->lastLockedIndex, 1);
  EXPECT_EQ(harness->log().Errors(), std::vector<std::string>{});

  ASSERT_NE(children().Add("Mina", "lion"), nullptr);
  // Adding a child also makes it the current one; the frames give the controller time to switch to
  // its progress.
  harness->RunFrames(2);
  EXPECT_EQ(controller->lastLockedIndex, 0) << "the second child starts at level one";
  EXPECT_EQ(WheelCount(), 0);
  EXPECT_EQ(Stars(), 0);
  WinLevel(0);
  EXPECT_EQ(WheelCount(), 1);

  ASSERT_TRUE(children().Choose(1));
  harness->RunFrames(2);
  EXPECT_EQ(controller->lastLockedIndex, 1);
  EXPECT_EQ(Stars(), 3);
  EXPECT_EQ(WheelCount(), 1);
  // The level keys are fetched while the game is still running, since they are needed after the
  // reset.
  const std::string levelOne = LevelKey(0), levelTwo = LevelKey(1);
  harness.reset();

  const std::map<std::string, std::string> after = Contents(storeFile);
  // Only the keys that existed before are compared, so the new list and the second child's
  // prefixed keys may be added freely.
  for (const auto& [key, value] : before) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(after.contains(key));
    EXPECT_EQ(after.at(key), value);
  }
  auto saved = engine::SettingsStore::Open(storeFile);
  const auto second = ProgressDocument::Parse(saved->GetString("child2.COPTICDATABASE"));
  ASSERT_TRUE(second.stats && second.problem.empty());
  EXPECT_EQ(second.stats->statsMap.Find(levelOne)->collectedStars, 3);
  EXPECT_EQ(second.stats->statsMap.Find(levelTwo)->playCounter, 0);
  EXPECT_EQ(saved->GetInt("child2.COPTICDATABASE.version"), ProgressDocument::kVersion);
  EXPECT_EQ(saved->GetInt("child2.WheelSaveID"), 1);
  // The list keeps the next id as well as the children, so an id is not derived from who is left.
  EXPECT_EQ(saved->GetString("children"),
            R"({"children":[{"id":1,"name":"","picture":""},{"id":2,"name":"Mina",)"
            R"("picture":"lion"}],"current":1,"nextId":3})");
}

INSTANTIATE_TEST_SUITE_P(EveryShippedVersion, TodaysStoreTest,
                         ::testing::Values("unversioned", "version-1"));

// Each child keeps their own achievements; the first child's start from what the device's
// player had earned before children were kept.
TEST_F(ChildProgressTest, AchievementsAreEachChildsOwn) {
  fs::copy_file(kShippedStores / "version-1" / "settings.db", storeFile);
  Start();
  const CloudServices& cloud = *CloudServices::Instance;
  EXPECT_TRUE(cloud.ChildProgress(1).IsUnlocked("firstlevel"));
  children().Add("Mina", "lion");
  harness->RunFrames(2);
  EXPECT_FALSE(cloud.ChildProgress(2).IsUnlocked("firstlevel"));
  WinLevel(0);
  WinLevel(1);
  EXPECT_TRUE(cloud.ChildProgress(2).IsUnlocked("firstlevel"));
  // Two levels won at three stars each give the second child 6, while the first stays at the 3
  // from its single level.
  EXPECT_EQ(cloud.ChildProgress(2).Progress("c9Stars"), 6);
  EXPECT_EQ(cloud.ChildProgress(1).Progress("c9Stars"), 3);
  EXPECT_EQ(cloud.ChildProgress(2).BestScore("HallofFame"), 6);
}

TEST_F(ChildProgressTest, KeepsFourChildrenAndDeletingOneRemovesOnlyTheirKeys) {
  Start();
  // A fresh store has no child yet, so these four get ids 1 to 4: child 3 is Sara and child 2 is
  // Bishoy.
  for (const char* name : {"Mina", "Bishoy", "Sara", "Marc"})
    ASSERT_NE(children().Add(name, "lion"), nullptr) << name;
  EXPECT_TRUE(children().full());
  EXPECT_EQ(children().Add("Five", "owl"), nullptr);
  ASSERT_TRUE(children().Choose(3));
  // The win gives child 3 stored progress, so that its removal below has keys to delete.
  WinLevel(0);
  ASSERT_TRUE(children().Choose(2));
  WinLevel(0);
  const std::string language = harness->store().GetString("PLAYERPREFS_LOCALIZAION_LOCAL");

  ASSERT_TRUE(children().Remove(3));
  EXPECT_FALSE(children().Remove(3));
  EXPECT_EQ(harness->store().KeysStartingWith("child3."), std::vector<std::string>{});
  EXPECT_TRUE(harness->store().HasKey("child2.COPTICDATABASE"));
  EXPECT_EQ(children().current()->id, 2) << "someone else's deletion leaves the child playing";

  const ChildProfile* added = children().Add("Youssef", "owl");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->id, 5) << "a deleted child's id is never given again";
  harness->RunFrames(2);
  EXPECT_EQ(controller->lastLockedIndex, 0);

  // Youssef became current when added, so this removes the child who is playing and another has to
  // take over.
  ASSERT_TRUE(children().Remove(5));
  EXPECT_EQ(children().current()->id, 1) << "the first child left plays on";
  ASSERT_TRUE(children().Remove(1));
  // The first child's keys have no prefix, so deleting them must pick out progress by name and
  // leave the device's settings, which have none either.
  EXPECT_FALSE(harness->store().HasKey("COPTICDATABASE"));
  EXPECT_EQ(harness->store().GetString("PLAYERPREFS_LOCALIZAION_LOCAL"), language)
      << "the device's settings are nobody's";
  Restart();
  EXPECT_EQ(children().current()->id, 2);
  // These are the stars child 2 won before the others were removed, now read back from the file.
  EXPECT_EQ(Stars(), 3);
}

// A newer game's children list, or a newer progress document of any one child: the game plays
// on and never writes the file.
class NewerChildStoreTest : public ChildProgressTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(NewerChildStoreTest, IsPlayedFromButNeverWritten) {
  Start();
  children().Add("Mina", "lion");
  children().Add("Sara", "owl");
  harness.reset();
  {
    auto newer = engine::SettingsStore::Open(storeFile);
    // Version 9 is newer than the game knows. It is set on one key only, yet the entire store has
    // to become read-only.
    newer->SetInt(GetParam(), 9);
    ASSERT_TRUE(newer->Save());
  }
  // The bytes are taken after the edit and after that store has closed, so any later difference
  // comes from the game.
  const std::string bytes = ReadBytes(storeFile);
  Start();
  harness->RunFrames(2);
  EXPECT_TRUE(harness->log().ContainsError(std::string("version \"") + GetParam() + "\" is 9"));
  EXPECT_TRUE(harness->store().readOnly());
  // A win, a change of child and a new child would each normally write. The comparison waits until
  // after the reset, so a save made on shutdown would be caught too.
  WinLevel(0);
  children().Choose(1);
  children().Add("Marc", "fox");
  harness.reset();
  EXPECT_EQ(ReadBytes(storeFile), bytes);
}

INSTANTIATE_TEST_SUITE_P(ListOrProgress, NewerChildStoreTest,
                         ::testing::Values("children.version", "child2.COPTICDATABASE.version"));

// A list that cannot be read is kept under a backup key, and every child with progress in the
// store is listed again, so nobody's progress is lost.
TEST_F(ChildProgressTest, AnUnreadableListIsKeptAndTheChildrenAreFoundAgain) {
  Start();
  children().Add("Mina", "lion");
  children().Add("Sara", "owl");
  WinLevel(0);
  harness.reset();
  {
    auto broken = engine::SettingsStore::Open(storeFile);
    // The text breaks off inside the first name, so no child can be recovered from the list
    // itself.
    broken->SetString("children", R"({"children":[{"id":1,"name":"Mi)");
    ASSERT_TRUE(broken->Save());
  }
  Start();
  EXPECT_TRUE(harness->log().ContainsError("Settings store '" + storeFile.string() +
                                           "': the children list \"children\" cannot be read"));
  EXPECT_EQ(harness->store().GetString("children.backup"), R"({"children":[{"id":1,"name":"Mi)");
  // Both are found from their own keys, even Mina, who has won nothing. Sara was current when the
  // level was won, so the three stars belong to child 2.
  ASSERT_EQ(children().children().size(), 2u);
  ASSERT_TRUE(children().Choose(2));
  harness->RunFrames(2);
  EXPECT_EQ(Stars(), 3);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
