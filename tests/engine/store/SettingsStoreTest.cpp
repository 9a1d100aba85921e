/*
 * Checks the rules for keys and values on a store that has no file, so SQLite files and folders
 * play no part in a failure. Values are set and then read through getters of the same and of other
 * kinds, which shows that a key has one kind at a time and that a mismatch yields the fallback
 * instead of a conversion. Save succeeds here although there is nowhere to write.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

TEST(SettingsStoreTest, EachKindReadsBackAndEveryOtherKindReadsTheFallback) {
  auto store = SettingsStore::InMemory();
  store->SetInt("int", 42);
  store->SetFloat("float", 2.5f);
  store->SetString("string", "ⲁⲗⲫⲁ");

  EXPECT_EQ(store->GetInt("int", -1), 42);
  EXPECT_EQ(store->GetFloat("float", -1), 2.5f);
  EXPECT_EQ(store->GetString("string", "fallback"), "ⲁⲗⲫⲁ");
  // A key of another kind must act just like a missing one: 2.5f is not truncated to 2.
  for (const char* key : {"float", "string", "missing"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store->GetInt(key, -1), -1);
  }
  for (const char* key : {"int", "string", "missing"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store->GetFloat(key, -1), -1);
  }
  for (const char* key : {"int", "float", "missing"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store->GetString(key, "fallback"), "fallback");
  }
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetFloat("missing"), 0);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_TRUE(store->file().empty());
}

TEST(SettingsStoreTest, HasKeyTellsAStoredEmptyStringFromAMissingKey) {
  auto store = SettingsStore::InMemory();
  store->SetString("empty", "");
  store->SetInt("zero", 0);

  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_TRUE(store->HasKey("zero"));
  EXPECT_FALSE(store->HasKey("missing"));
  // A stored empty string wins over the fallback.
  EXPECT_EQ(store->GetString("empty", "fallback"), "");
}

TEST(SettingsStoreTest, WritingAnotherKindReplacesTheKind) {
  auto store = SettingsStore::InMemory();
  store->SetInt("key", 1);
  store->SetString("key", "one");

  // The old integer must not linger beside the text under the same key.
  EXPECT_EQ(store->GetInt("key", -1), -1);
  EXPECT_EQ(store->GetString("key"), "one");
}

TEST(SettingsStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEveryKey) {
  auto store = SettingsStore::InMemory();
  store->SetInt("a", 1);
  store->SetFloat("b", 2);
  store->SetString("c", "3");

  store->DeleteKey("b");
  // Deleting a key that was never set is allowed and changes nothing.
  store->DeleteKey("never-set");
  EXPECT_TRUE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_TRUE(store->HasKey("c"));

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));

  // The store stays usable after DeleteAll, even for a key it removed.
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a"), 4);
  EXPECT_TRUE(store->Save());
}

TEST(SettingsStoreTest, NanIsRefusedWithAnErrorAndTheKeyKeepsItsValue) {
  LogCapture log;
  auto store = SettingsStore::InMemory();
  store->SetFloat("volume", 0.5f);

  store->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  // A refused first write must not leave the key behind with some default value.
  store->SetFloat("fresh", std::numeric_limits<float>::quiet_NaN());

  EXPECT_EQ(store->GetFloat("volume"), 0.5f);
  EXPECT_FALSE(store->HasKey("fresh"));
  EXPECT_TRUE(log.ContainsError("'volume'"));
  EXPECT_TRUE(log.ContainsError("'fresh'"));
  // The refused values do not make a later save fail.
  EXPECT_TRUE(store->Save());
}

}  // namespace
}  // namespace engine
