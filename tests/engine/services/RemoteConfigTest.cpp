/*
 * Checks where remote settings come from and when they become visible. A client reads a JSON file
 * that stands in for the remote source, keeps good content in the settings store, and falls back
 * to that copy and then to the caller's defaults. Run plays one start of the game: it makes a new
 * client, fetches, and drains the queue to deliver the result. The store and the queue outlive the
 * clients, so what one run saved is there for the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/DesktopRemoteConfig.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class RemoteConfigTest : public ::testing::Test {
 protected:
  // One run of the game: a fresh client on the store, fetched once; the queue stands for the
  // next frame.
  std::optional<ConfigOrigin> Run(std::optional<fs::path> from = std::nullopt) {
    // Replaces the client of the previous run, so nothing it held in memory carries over and only
    // the store does. An explicitly given empty path is passed on as it is and does not turn into
    // the default source.
    config.emplace(*store, queue, from.value_or(source));
    std::optional<ConfigOrigin> origin;
    config->Fetch([&origin](ConfigOrigin o) { origin = o; });
    EXPECT_FALSE(origin) << "completes on a later frame, never inside the call";
    queue.Drain();
    return origin;
  }
  void Publish(const std::string& text) { std::ofstream(source) << text; }
  void ReopenStore() {
    // The client was built on a reference to the store, so it has to go before the store is
    // replaced.
    config.reset();
    store = SettingsStore::Open(folder.path() / "settings.db");
  }

  // Members are destroyed in reverse order: the client goes first, then the queue and store it
  // refers to, and the folder with the database file after them.
  LogCapture log;
  TempFolder folder;
  fs::path source = folder.path() / "remote.json";
  std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder.path() / "settings.db");
  MainThreadQueue queue;
  std::optional<DesktopRemoteConfig> config;
};

TEST_F(RemoteConfigTest, OriginsAcrossRuns) {
  EXPECT_EQ(Run(), ConfigOrigin::Default);
  EXPECT_EQ(config->GetString("android_Version", "none"), "none");
  EXPECT_FALSE(log.ContainsError(""));

  Publish(R"({"android_Version": "1.4", "count": 3, "ratio": 1.5, "flag": true,
              "big": 12345678901, "negative": -7, "list": [1, 2]})");
  EXPECT_EQ(Run(), ConfigOrigin::Remote);
  EXPECT_EQ(config->GetString("android_Version"), "1.4");

  fs::remove(source);
  ReopenStore();
  EXPECT_EQ(Run(), ConfigOrigin::Cached);
  EXPECT_EQ(config->GetString("android_Version"), "1.4");
  struct Case {
    const char* key;
    int fallback;
    int expected;
    const char* text;
  };
  // GetInt accepts only whole numbers that fit an int, so 1.5, true, 12345678901, the string and
  // the list all give the fallback 9. GetString gives a string as it is and other values as
  // compact JSON, so the list loses its space and reads [1,2].
  const Case cases[] = {
      {"count", 0, 3, "3"},    {"negative", 0, -7, "-7"},     {"ratio", 9, 9, "1.5"},
      {"flag", 9, 9, "true"},  {"big", 9, 9, "12345678901"},  {"android_Version", 9, 9, "1.4"},
      {"list", 9, 9, "[1,2]"}, {"missing", 9, 9, "fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(config->GetInt(c.key, c.fallback), c.expected);
    EXPECT_EQ(config->GetString(c.key, "fallback"), c.text);
  }
}

TEST_F(RemoteConfigTest, ABrokenFileIsReportedAndFallsBack) {
  // The last two escaped the parser as an exception, or ran the program out of stack.
  const std::string broken[] = {
      R"({"android_Version": )",
      R"(["1.4"])",
      "",
      "\xff",
      R"({"android_Version": 1e400})",
      R"({"android_Version": )" + std::string(100000, '[') + std::string(100000, ']') + "}"};
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    // Cleared each time, so that the error found below belongs to this text and not to an earlier
    // one.
    log.Clear();
    Publish(text);
    // No good file has been fetched in this test yet, so there is no cached copy to fall back to.
    EXPECT_EQ(Run(), ConfigOrigin::Default);
    EXPECT_TRUE(log.ContainsError(source.string())) << "names the file";
  }
  Publish(R"({"android_Version": "2.0"})");
  EXPECT_EQ(Run(), ConfigOrigin::Remote);
  Publish("{broken");
  EXPECT_EQ(Run(), ConfigOrigin::Cached);
  EXPECT_EQ(config->GetString("android_Version"), "2.0");
}

TEST_F(RemoteConfigTest, ABrokenCacheIsReportedAndGivesTheDefaults) {
  // Puts the bad text straight into the cache, since a fetch does not store a file it could not
  // parse.
  store->SetString(DesktopRemoteConfig::kCacheKey, R"({"android_Version": 1e400})");
  fs::remove(source);
  EXPECT_EQ(Run(), ConfigOrigin::Default);
  EXPECT_TRUE(log.ContainsError(std::string("settings key ") + DesktopRemoteConfig::kCacheKey +
                                ": [json.exception.out_of_range.406] number overflow"));
}

TEST_F(RemoteConfigTest, ReadsTheSourceOncePerRun) {
  Publish(R"({"android_Version": "1.0"})");
  EXPECT_EQ(Run(), ConfigOrigin::Remote);
  Publish(R"({"android_Version": "9.9"})");
  std::optional<ConfigOrigin> again;
  // Called on the same client, because Run would make a new one and read the file again. The
  // origin stays Remote and the value stays 1.0 although the file now says 9.9.
  config->Fetch([&again](ConfigOrigin origin) { again = origin; });
  queue.Drain();
  EXPECT_EQ(again, ConfigOrigin::Remote);
  EXPECT_EQ(config->GetString("android_Version"), "1.0");
}

TEST_F(RemoteConfigTest, TheSourceCanBeNamedInTheStore) {
  Publish(R"({"android_Version": "3.1"})");
  store->SetString(DesktopRemoteConfig::kSourceKey, source.string());
  // The empty path makes the client take its source from the store. This run also caches 3.1,
  // which is why the next one, pointed at a file that does not exist, reports Cached.
  EXPECT_EQ(Run(fs::path()), ConfigOrigin::Remote);
  EXPECT_EQ(config->GetString("android_Version"), "3.1");
  EXPECT_EQ(Run(folder.path() / "elsewhere.json"), ConfigOrigin::Cached)
      << "an explicit source wins over the store's";
}

TEST_F(RemoteConfigTest, ValuesArriveWithTheCompletion) {
  Publish(R"({"android_Version": "1.4"})");
  DesktopRemoteConfig early(*store, queue, source);
  // A fetch without a callback is allowed, and its values still arrive when the queue is drained.
  early.Fetch(nullptr);
  EXPECT_EQ(early.GetString("android_Version", "unset"), "unset");
  queue.Drain();
  EXPECT_EQ(early.GetString("android_Version", "unset"), "1.4");
}

}  // namespace
}  // namespace engine
