/*
 * Runs CopticDatabase against an in-memory SettingsStore and checks three things side by side: the
 * JSON text left under kKey, the counts the database reports, and the errors it logs. A test first
 * seeds the store if it needs an earlier record, then calls LoadStats, then changes progress and
 * reads it back. The tests that loop over cases replace the store and build a new database each
 * round, so a backup or read-only state from one case can't reach the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/CopticDatabase.h"

namespace com::Orblin::Verdanta::Core {
namespace {

constexpr const char* kKey = "COPTICDATABASE";

class ProgressTest : public ::testing::Test {
 protected:
  // The levels go in before LoadStats because a first start writes one zero entry for each level
  // present at that moment.
  ProgressTest() {
    database.levels.Insert("a", CopticLevel{});
    database.levels.Insert("b", CopticLevel{});
  }
  std::string Stored() const { return store->GetString(kKey); }

  // Declared before the database so that it is destroyed after it: LoadStats takes the store by
  // reference, and later changes still reach it.
  std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
  CopticDatabase database;
  engine::LogCapture log;
};

TEST_F(ProgressTest, FirstStartWritesAnAllZeroRecordInLevelOrderAtOnce) {
  database.LoadStats(kKey, *store);
  EXPECT_EQ(Stored(), R"({"statsMap":{"a":{"collectedStars":0,"playCounter":0},)"
                      R"("b":{"collectedStars":0,"playCounter":0}}})");
  EXPECT_EQ(store->GetInt("COPTICDATABASE.version"), 1);
  EXPECT_EQ(database.bonusStarsCount, 0);
  EXPECT_EQ(database.CountStars(), 0);
  EXPECT_EQ(database.CountCompletedLevels(), 0);
}

TEST_F(ProgressTest, TheDocumentForTwoLevelsIsExact) {
  database.LoadStats(kKey, *store);
  // Neither call is followed by a save, yet both show up in the stored text. They fill different
  // fields: this one raises playCounter, while CollectStars touches only collectedStars.
  database.MarkLevelCopmlete("b");
  database.CollectStars("b", 2);
  EXPECT_EQ(Stored(), R"({"statsMap":{"a":{"collectedStars":0,"playCounter":0},)"
                      R"("b":{"collectedStars":2,"playCounter":1}}})");
}

TEST_F(ProgressTest, ReplaysCountOnceAndStarsAddUpWithTheBonus) {
  database.LoadStats(kKey, *store);
  // Two rounds of 3 stars give the level 6, and the bonus of 5 makes the total 11. The play
  // counter reaches 2, but the level still counts as completed once.
  for (int play = 0; play < 2; ++play) {
    database.MarkLevelCopmlete("a");
    database.CollectStars("a", 3);
  }
  database.AddStars(5);
  EXPECT_EQ(database.stats.statsMap.Find("a")->playCounter, 2);
  EXPECT_EQ(database.CountCompletedLevels(), 1);
  EXPECT_TRUE(database.IsLevelCopmlete("a"));
  EXPECT_FALSE(database.IsLevelCopmlete("b"));
  EXPECT_EQ(database.GetStars("a"), 6);
  EXPECT_EQ(database.CountStars(), 11);
  EXPECT_EQ(store->GetInt("bonusStarsSAveId"), 5);
}

TEST_F(ProgressTest, NegativeStarsStopAtZeroAndUnknownLevelsGetAnEntry) {
  database.LoadStats(kKey, *store);
  database.CollectStars("a", 3);
  // 3 - 5 would be -2; the sum is held at zero.
  database.CollectStars("a", -5);
  EXPECT_EQ(database.GetStars("a"), 0);
  // The entry appears even though the level is not in the database and the stars end at zero. With
  // playCounter 0 it does not count as completed until it is marked below.
  database.CollectStars("gone", -5);
  const CopticDatabase::Stat* gone = database.stats.statsMap.Find("gone");
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->collectedStars, 0);
  EXPECT_EQ(gone->playCounter, 0);
  database.MarkLevelCopmlete("gone");
  EXPECT_EQ(database.CountCompletedLevels(), 1) << "entries of levels no longer authored count";
}

TEST_F(ProgressTest, AStoredRecordIsTakenAsItIs) {
  // No version is stored next to this record, and it still loads without an error. The total of 11
  // is the 4 stars of b plus the bonus of 7.
  store->SetString(kKey, R"({"statsMap":{"b":{"collectedStars":4,"playCounter":2}}})");
  store->SetInt("bonusStarsSAveId", 7);
  database.LoadStats(kKey, *store);
  EXPECT_EQ(database.stats.statsMap.size(), 1u) << "levels added later get no entry yet";
  EXPECT_EQ(database.CountStars(), 11);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(ProgressTest, ADamagedRecordIsKeptUnderABackupLoggedAndReadAsFarAsItGoes) {
  // The field entries is the size of statsMap after the load. It is 0 when no map could be read,
  // since a damaged record is not filled up with zero entries the way a first start is.
  struct Case {
    const char* stored;
    int starsOfB;
    size_t entries;
    const char* problem;
  };
  for (const Case& c : {
           // Damage costs as little as possible. 1e400 is beyond a double, so that whole text is
           // refused, but 99999999999, too large for a 32-bit int, costs only its own field: b
           // stays, with 0 stars. Likewise a bad playCounter leaves b its 4 stars, while a, not
           // being an object, is dropped.
           Case{"{not json", 0, 2, "not JSON"},
           Case{R"({"statsMap":{"b":{"collectedStars":1e400}}})", 0, 2, "not JSON"},
           Case{"[1, 2]", 0, 2, "not a JSON object"},
           Case{R"({"statsMap": 5})", 0, 0, "\"statsMap\" is not an object"},
           Case{R"({"statsMap":{"a":"x","b":{"collectedStars":4,"playCounter":"1"}}})", 4, 1,
                "statsMap.a is not an object; statsMap.b.playCounter is not a whole number"},
           Case{R"({"statsMap":{"b":{"collectedStars":99999999999,"playCounter":1}}})", 0, 1,
                "statsMap.b.collectedStars is not a whole number"},
       }) {
    SCOPED_TRACE(c.stored);
    // With a used store the backup key would already be taken, and with an old log a message from
    // the previous case could satisfy the checks.
    store = engine::SettingsStore::InMemory();
    log.Clear();
    CopticDatabase fresh;
    fresh.levels.Insert("a", CopticLevel{});
    fresh.levels.Insert("b", CopticLevel{});
    store->SetString(kKey, c.stored);
    fresh.LoadStats(kKey, *store);
    EXPECT_EQ(store->GetString("COPTICDATABASE.backup"), c.stored);
    EXPECT_TRUE(log.ContainsError(c.problem));
    EXPECT_TRUE(log.ContainsError("kept it under \"COPTICDATABASE.backup\""));
    EXPECT_EQ(fresh.stats.statsMap.size(), c.entries);
    EXPECT_EQ(fresh.GetStars("b"), c.starsOfB);
    EXPECT_NE(store->GetString(kKey), c.stored) << "the repaired record is saved";
  }
}

TEST_F(ProgressTest, ASecondDamagedRecordDoesNotOverwriteTheFirstBackup) {
  store->SetString(kKey, "first damage");
  database.LoadStats(kKey, *store);
  store->SetString(kKey, "second damage");
  // A second database plays the next start on the same store, where the first backup already
  // exists; the new one therefore goes under a numbered key.
  CopticDatabase again;
  again.LoadStats(kKey, *store);
  EXPECT_EQ(store->GetString("COPTICDATABASE.backup"), "first damage");
  EXPECT_EQ(store->GetString("COPTICDATABASE.backup2"), "second damage");
}

TEST_F(ProgressTest, EmptyTextAndJsonNullAreNoRecordAndNotDamage) {
  for (const char* stored : {"", "null"}) {
    store = engine::SettingsStore::InMemory();
    store->SetString(kKey, stored);
    CopticDatabase fresh;
    fresh.levels.Insert("a", CopticLevel{});
    fresh.LoadStats(kKey, *store);
    // The level gets its zero entry, just as on a first start.
    EXPECT_EQ(fresh.stats.statsMap.size(), 1u);
    EXPECT_FALSE(store->HasKey("COPTICDATABASE.backup"));
  }
  EXPECT_TRUE(log.entries().empty());
}

// A version this game does not know is a newer game's: what can be read is shown, and nothing
// is written, not even the backup of a document this game cannot read.
TEST_F(ProgressTest, AnUnknownProgressVersionIsReadAsFarAsItGoesAndTheStoreMadeReadOnly) {
  struct Case {
    int version;
    bool storedAsText;
    const char* stored;
    const char* logged;
    int starsOfB;
  };
  const Case cases[] = {
      {2, false, R"({"statsMap":{"b":{"collectedStars":4,"playCounter":1}},"new":1})", "is 2", 4},
      {0, false, "{not json", "is 0", 0},
      {1, true, "", "is not a whole number", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    store = engine::SettingsStore::InMemory();
    log.Clear();
    store->SetString(kKey, c.stored);
    const std::string versionKey = "COPTICDATABASE.version";
    if (c.storedAsText) {
      // The number 1 would be accepted here; it is the text type alone that makes this version
      // unknown.
      store->SetString(versionKey, std::to_string(c.version));
    } else {
      store->SetInt(versionKey, c.version);
    }
    CopticDatabase fresh;
    fresh.levels.Insert("b", CopticLevel{});
    fresh.LoadStats(kKey, *store);
    EXPECT_TRUE(log.ContainsError("the progress version \"COPTICDATABASE.version\" " +
                                  std::string(c.logged)));
    EXPECT_TRUE(store->readOnly());
    EXPECT_FALSE(store->HasKey("COPTICDATABASE.backup"));
    EXPECT_EQ(fresh.GetStars("b"), c.starsOfB);
    EXPECT_EQ(store->GetString(kKey), c.stored);
  }
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
