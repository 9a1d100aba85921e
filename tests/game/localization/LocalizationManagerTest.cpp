/*
 * Checks how the current language is stored, announced and used to look up texts. Switch writes
 * the language code to the settings store and then calls the listeners of a static event, while
 * GetLocal and GetText read the stored code, so a test can change the language by writing to the
 * store directly. One manager is live at a time and is reachable through Instance.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationSwitcher.h"
#include "game/localization/RegisterLocalizationComponents.h"

namespace Varnox::Localization {
namespace {

using Texts = std::vector<std::string>;

class LocalizationManagerTest : public ::testing::Test {
 protected:
  LocalizationManagerTest() { RegisterLocalizationComponents(); }
  // The event is static and its listeners write into this fixture, so they must be gone before the
  // next test.
  ~LocalizationManagerTest() override { LocalizationManager::OnLocalizaionChanged.Clear(); }

  LocalizationManager& MakeManager(const char* name = "Localization") {
    return harness.world().CreateObject(name).AddComponent<LocalizationManager>();
  }
  void Hear(std::string who) {
    // All listeners share the address of heard as their owner token, so several can be registered
    // under one owner.
    LocalizationManager::OnLocalizaionChanged.Add(
        &heard, [this, who](std::string local) { heard.push_back(who + ":" + local); });
  }

  engine::testing::World harness;
  Texts heard;
};

TEST_F(LocalizationManagerTest, NothingSavedReadsTheDefaultAndSwitchSavesAndTellsInOrder) {
  LocalizationManager& manager = MakeManager();
  EXPECT_EQ(manager.GetLocal(), "EN");
  Hear("first");
  Hear("second");
  manager.Switch("AR");
  EXPECT_EQ(heard, (Texts{"first:AR", "second:AR"}));
  EXPECT_EQ(harness.store().GetString(LocalizationManager::PrefsKey), "AR");
  EXPECT_EQ(manager.GetLocal(), "AR");
  manager.Switch("AR");  // the same language is still stored and announced
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(LocalizationManagerTest, FirstStartAnnouncesTheStoredLanguageToListeners) {
  harness.store().SetString(LocalizationManager::PrefsKey, "AR");
  Hear("early");
  MakeManager();
  // Creating the manager announces nothing; the stored language goes out on its first frame, which
  // gives other objects time to subscribe.
  EXPECT_TRUE(heard.empty());
  harness.RunFrames(1);
  EXPECT_EQ(heard, (Texts{"early:AR"}));
}

TEST_F(LocalizationManagerTest, OneManagerLivesAcrossScenesAndADuplicateRemovesItself) {
  LocalizationManager& first = MakeManager("first");
  LocalizationManager& second = MakeManager("second");
  EXPECT_EQ(LocalizationManager::Instance.get(), &first);
  // The later manager gives way and the first keeps Instance, so references to the first stay
  // valid when another scene brings its own manager.
  EXPECT_FALSE(second.alive());
  // Being in the persistent scene is what lets the manager survive a scene change.
  EXPECT_EQ(&first.object().scene(), &harness.world().persistentScene());
}

TEST_F(LocalizationManagerTest, SwitcherSwitchesTheLiveManagerAndReportsWhenThereIsNone) {
  LocalizationSwitcher& switcher =
      harness.world().CreateObject("button").AddComponent<LocalizationSwitcher>();
  switcher.Switch("AR");
  EXPECT_TRUE(harness.log().ContainsError("no LocalizationManager"));
  LocalizationManager& manager = MakeManager();
  switcher.Switch("AR");
  EXPECT_EQ(manager.GetLocal(), "AR");
}

TEST_F(LocalizationManagerTest, KeyedTextsFollowTheLanguageIgnoringCaseWithTheirFallback) {
  LocalizationManager& manager = MakeManager();
  // Duplicates are deliberate: lookup ignores case and takes the first match, so "PLAY" never
  // replaces "play" and "ar" never replaces "AR".
  manager.defaultLocalizedTextDataSet.localizedTexts = {
      {"play", {{"EN", "Play"}, {"AR", "العب"}, {"ar", "second"}}},
      {"PLAY", {{"EN", "shadowed"}}},
      {"only_en", {{"en", "English only"}}},
      {"empty", {{"AR", ""}}},
      {"nowhere", {{"FR", "Jouer"}}},
  };
  struct Case {
    const char* local;
    const char* key;
    bool fallback;
    std::optional<std::string> text;
    int errors;
    int infos;
  };
  // A missing language logs one error, and trying the default adds one info line. "nowhere" lacks
  // EN too, so it ends with two errors and one info. An empty text counts as present, so it
  // triggers no fallback, and an unknown key returns nothing without logging.
  for (const Case& c : {
           Case{"ar", "Play", true, "العب", 0, 0},
           Case{"AR", "only_en", true, "English only", 1, 1},
           Case{"AR", "only_en", false, std::nullopt, 1, 0},
           Case{"AR", "empty", false, "", 0, 0},
           Case{"AR", "nowhere", true, std::nullopt, 2, 1},
           Case{"AR", "unknown", true, std::nullopt, 0, 0},
       }) {
    SCOPED_TRACE(std::string(c.local) + " " + c.key);
    harness.store().SetString(LocalizationManager::PrefsKey, c.local);
    // Cleared for each case so that the counts below belong to one lookup only.
    harness.log().Clear();
    EXPECT_EQ(manager.GetText(c.key, c.fallback), c.text);
    int errors = 0, infos = 0;
    for (const auto& entry : harness.log().entries()) {
      errors += entry.level == engine::LogLevel::Error;
      infos += entry.level == engine::LogLevel::Info;
    }
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(infos, c.infos);
  }
  harness.store().SetString(LocalizationManager::PrefsKey, "AR");
  harness.log().Clear();
  manager.GetText("only_en", true);
  // The messages are matched to the letter: one space before the arrow in the error, two in the
  // fallback line.
  EXPECT_TRUE(harness.log().ContainsError("Localized Text: only_en -> Missing text for local: AR"));
  EXPECT_TRUE(
      harness.log().ContainsInfo("Localized Text: only_en  -> Fallback to default local: EN"));
}

}  // namespace
}  // namespace Varnox::Localization
