/*
 * Checks how the manager compares the published version with the build's and when it offers an
 * update. Start loads the fakes with a build version and a response, then creates the manager; the
 * frames run afterwards let the fetch begin and complete. The outcome is read from the info log,
 * from the panel in the world and, once the parental gate is passed, from the list of opened
 * addresses. Tests that loop over cases clear the log and destroy the manager each time, so that
 * one case cannot answer for another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/FakeRemoteConfig.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/services/ServiceFakes.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/NewVersion_Panel.h"
#include "game/services/RemoteConfig_Manager.h"

namespace {

constexpr const char* kStore = "https://quillora.example/store/android";

class RemoteConfigManagerTest : public ::testing::Test {
 protected:
  RemoteConfigManagerTest() {
    quillora::RegisterGameComponents();
    harness.store().SetString(Varnox::Localization::LocalizationManager::PrefsKey, "EN");
  }

  engine::ServiceFakes& fakes() { return harness.world().Service<engine::ServiceFakes>(); }

  // A run of the game on a build of `current`, with what the fetch brings.
  RemoteConfig_Manager& Start(const std::string& current, engine::RemoteConfig::Values published,
                              engine::ConfigOrigin origin = engine::ConfigOrigin::Remote) {
    fakes().device().SetBuildVersion(current);
    fakes().remoteConfig().SetResponse(std::move(published), origin);
    auto& manager =
        harness.world().CreateObject("Remote Config").AddComponent<RemoteConfig_Manager>();
    // These fields are filled in after AddComponent and still count, because the manager reads
    // them in later frames. A test may therefore change a link after Start, as long as it does so
    // before running frames.
    manager.androidLink = kStore;
    // Differs from the Android link, so a panel given the wrong one fails the comparison with
    // kStore.
    manager.iosLink = "https://quillora.example/store/ios";
    manager.newVersionCanvasPrefab = harness.scenes().Prefab("NewVersionPanel", "the test");
    return manager;
  }

  // Looks the panel up afresh on each call, since a pointer kept from before a button press may
  // belong to a closed panel. Null means that no panel is showing.
  NewVersion_Panel* Panel() {
    engine::Object* panel = harness.world().Find("New Version Panel");
    return panel ? panel->GetComponent<NewVersion_Panel>() : nullptr;
  }

  // Keeps the order of the log and leaves out other levels, so a test can compare the complete
  // list: a missing, extra or misplaced info line fails it.
  std::vector<std::string> InfoLines() {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : harness.log().entries())
      if (entry.level == engine::LogLevel::Info) lines.push_back(entry.message);
    return lines;
  }

  engine::testing::World harness;
};

// One comparison: the build's version, the published one, the two log lines it must produce, and
// whether the panel opens.
struct VersionCase {
  const char* current;
  const char* published;
  const char* comparison;
  const char* verdict;
  bool panel;
};

TEST_F(RemoteConfigManagerTest, TheServersVersionDecidesThePanel) {
  // Only a published version greater than the build's opens the panel. In the last case 1.4 and
  // 1.4.0 agree in their first two parts, and the additional part makes the published one greater,
  // so the result is -1 and not 0.
  const VersionCase cases[] = {
      {"1.3", "1.4", "-1", "version2 is greater", true},
      {"1.4", "1.4", "0", "versions are equal", false},
      {"1.5", "1.4", "1", "version1 is greater", false},
      {"1.4", "1.4.0", "-1", "version2 is greater", true},
  };
  for (const VersionCase& each : cases) {
    SCOPED_TRACE(std::string(each.current) + " vs " + each.published);
    harness.log().Clear();
    RemoteConfig_Manager& manager = Start(each.current, {{"android_Version", each.published}});
    harness.RunFrames(3);
    const std::vector<std::string> lines = InfoLines();
    const std::vector<std::string> expected = {
        "New settings loaded this session; update values accordingly.",
        std::string("Ver : ") + each.published,
        std::string("Current : ") + each.current,
        each.comparison,
        each.verdict,
        std::string("New :") + each.published};
    EXPECT_EQ(lines, expected);
    NewVersion_Panel* panel = Panel();
    ASSERT_EQ(panel != nullptr, each.panel);
    if (panel) {
      EXPECT_EQ(panel->storeLink, kStore);
      // The panel has to go before the next case, or the lookup by name could find it where none
      // is expected.
      harness.world().Destroy(panel->object());
    }
    harness.world().Destroy(manager.object());
    harness.RunFrames(1);
  }
  EXPECT_EQ(fakes().remoteConfig().userId(), "some-user-id");
}

TEST_F(RemoteConfigManagerTest, AVersionTextThatDoesNotParseEndsTheCheckQuietly) {
  // Four ways to have no usable version: a single part, an empty text, a part that is not a
  // number, and no key at all.
  const engine::RemoteConfig::Values published[] = {
      {{"android_Version", "2"}}, {{"android_Version", ""}}, {{"android_Version", "1.x"}}, {}};
  for (const auto& values : published) {
    SCOPED_TRACE(values.empty() ? "(no key)" : values.begin()->second);
    harness.log().Clear();
    RemoteConfig_Manager& manager = Start("1.3", values);
    harness.RunFrames(3);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(harness.log().ContainsError(""));
    EXPECT_TRUE(harness.log().ContainsInfo("the remote setting \"android_Version\" is"));
    // The closing line is missing too, so the check stops at the bad text instead of carrying on
    // without a verdict.
    EXPECT_FALSE(harness.log().ContainsInfo("New :"));
    harness.world().Destroy(manager.object());
  }
  harness.log().Clear();
  // Here the published version is fine and the build's own does not parse; the log must name that
  // side.
  Start("dev", {{"android_Version", "1.4"}});
  harness.RunFrames(3);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_TRUE(harness.log().ContainsInfo("the build's version is \"dev\""));
}

TEST_F(RemoteConfigManagerTest, CachedOrDefaultValuesNeverOpenThePanel) {
  struct {
    engine::ConfigOrigin origin;
    const char* line;
  } cases[] = {
      {engine::ConfigOrigin::Cached,
       "No settings loaded this session; using cached values from a previous session."},
      {engine::ConfigOrigin::Default, "No settings loaded this session; using default values."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.line);
    harness.log().Clear();
    // 9.0 would beat 1.3 if the two were compared, so a closed panel shows that the origin alone
    // stopped the check.
    RemoteConfig_Manager& manager = Start("1.3", {{"android_Version", "9.0"}}, each.origin);
    harness.RunFrames(3);
    // No comparison is logged, yet the closing line still comes, with no version after the colon.
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{each.line, "New :"}));
    EXPECT_EQ(Panel(), nullptr);
    harness.world().Destroy(manager.object());
  }
}

TEST_F(RemoteConfigManagerTest, AManagerGoneBeforeTheFetchCompletesHearsNothing) {
  RemoteConfig_Manager& manager = Start("1.3", {{"android_Version", "1.4"}});
  harness.RunFrames(1);  // started: the fetch is on its way
  // Makes sure that the manager is destroyed between the request and its answer; without a fetch
  // under way the checks below would pass without testing anything.
  ASSERT_EQ(fakes().remoteConfig().fetchCount(), 1);
  harness.world().Destroy(manager.object());
  harness.RunFrames(3);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(harness.log().ContainsInfo("New settings loaded"));
}

TEST_F(RemoteConfigManagerTest, LaterClosesThePanelAndDownloadOpensTheStoreAfterTheGate) {
  Start("1.3", {{"android_Version", "1.4"}});
  harness.RunFrames(3);
  ASSERT_NE(Panel(), nullptr);
  Panel()->OnLaterButtonPressed();
  // The panel is gone as soon as the button call returns, with no frame needed.
  EXPECT_EQ(Panel(), nullptr);

  Start("1.3", {{"android_Version", "1.4"}});
  harness.RunFrames(3);
  ASSERT_NE(Panel(), nullptr);
  auto& opened = fakes().urlOpener();

  Panel()->OnDownloadButtonPressed();
  ParentalGate* gate = quillora::test::OpenGate(harness);
  ASSERT_NE(gate, nullptr);
  gate->Close();
  harness.RunFrames(1);
  EXPECT_TRUE(opened.opened().empty()) << "a closed gate opens nothing";
  ASSERT_NE(Panel(), nullptr) << "and the panel stays";

  Panel()->OnDownloadButtonPressed();
  // The earlier gate was closed, so the second press needs a lookup of its own.
  gate = quillora::test::OpenGate(harness);
  ASSERT_NE(gate, nullptr);
  quillora::test::AnswerGate(*gate);
  // The last digit opens the store and closes the panel within the same call.
  EXPECT_EQ(opened.opened(), std::vector<std::string>{kStore});
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(RemoteConfigManagerTest, AStoreLinkOutsideTheAllowListIsNotOpened) {
  RemoteConfig_Manager& manager = Start("1.3", {{"android_Version", "1.4"}});
  // The gate is still asked and passed with this link: the refusal comes afterwards, when the
  // address is about to be opened.
  manager.androidLink = "intent://store#Intent;end";
  harness.RunFrames(3);
  ASSERT_NE(Panel(), nullptr);
  Panel()->OnDownloadButtonPressed();
  ParentalGate* gate = quillora::test::OpenGate(harness);
  ASSERT_NE(gate, nullptr);
  quillora::test::AnswerGate(*gate);
  EXPECT_TRUE(fakes().urlOpener().opened().empty());
  EXPECT_TRUE(harness.log().ContainsError("Refused to open the address \"intent://store"));
}

}  // namespace
