/*
 * Checks that the labels of a settings panel follow the game's language while the panel is open,
 * and that a closed panel leaves no handler behind. The panel subscribes to a static event of
 * LocalizationManager a little after it is enabled, so the tests run two frames before they rely
 * on it. A language set before that must still show once the panel is listening.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/SettingsPanelHolder.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Varnox::Localization::LocalizationManager;

class SettingsPanelHolderTest : public ::testing::Test {
 protected:
  SettingsPanelHolderTest() {
    manager = &harness.world().CreateObject("Localization").AddComponent<LocalizationManager>();
    engine::Object& object = harness.world().CreateObject("Panel");
    holder = &object.AddComponent<SettingsPanelHolder>();
    // A panel with only some of the labels, like the pause menu.
    holder->musicButtonText = &Label("Music");
    holder->resumeButtonText = &Label("Vibration");
    holder->homeButtonText = &Label("Home");
  }
  // The event is static: a handler left over would reach the next test and spoil its HasHandlers
  // checks.
  ~SettingsPanelHolderTest() override { LocalizationManager::OnLocalizaionChanged.Clear(); }

  engine::TextLabel& Label(const char* name) {
    auto& label = harness.world().CreateObject(name).AddComponent<engine::TextLabel>();
    // No translation gives this text, so a label that was never localized can be told from one
    // that was.
    label.text = "authored";
    return label;
  }
  std::string Shown() const {
    return holder->musicButtonText->text + "|" + holder->resumeButtonText->text + "|" +
           holder->homeButtonText->text;
  }

  engine::testing::World harness;
  LocalizationManager* manager = nullptr;
  SettingsPanelHolder* holder = nullptr;
};

TEST_F(SettingsPanelHolderTest, LabelsFollowEnglishAndArabicOnly) {
  // Switched before the panel has had a frame to subscribe, so it has to pick up the current
  // language by itself.
  manager->Switch("AR");
  harness.RunFrames(2);
  EXPECT_EQ(Shown(), "موسيقي|اهتزاز|قائمة");
  EXPECT_EQ(holder->CurrentLocalizedLang, "AR");
  // The cases run in order on one panel. "COP" comes right after "AR" and still shows the Arabic
  // labels, although CurrentLocalizedLang takes the new code.
  struct Case {
    const char* local;
    const char* shown;
  } cases[] = {{"EN", "Music|Vibration|Home"},
               {"en", "Music|Vibration|Home"},
               {"AR", "موسيقي|اهتزاز|قائمة"},
               {"COP", "موسيقي|اهتزاز|قائمة"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    manager->Switch(c.local);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(holder->CurrentLocalizedLang, c.local);
  }
}

// Subscribing waits a frame; a panel closed before then, or while the language changed, must
// neither keep listening nor miss the change.
TEST_F(SettingsPanelHolderTest, AClosedPanelStopsListeningAndCatchesUpWhenOpened) {
  // Closed before its first frame, while the subscription is still waiting; the two frames that
  // follow must not complete it.
  holder->object().SetActive(false);
  harness.RunFrames(2);
  manager->Switch("AR");
  EXPECT_EQ(Shown(), "authored|authored|authored");
  EXPECT_FALSE(LocalizationManager::OnLocalizaionChanged.HasHandlers());

  holder->object().SetActive(true);
  harness.RunFrames(2);
  EXPECT_EQ(Shown(), "موسيقي|اهتزاز|قائمة");
  // Closed and opened again with no frame between. However many subscriptions were started, a
  // single close at the end must leave no handler.
  holder->object().SetActive(false);
  holder->object().SetActive(true);
  harness.RunFrames(2);
  manager->Switch("EN");
  EXPECT_EQ(Shown(), "Music|Vibration|Home");
  holder->object().SetActive(false);
  EXPECT_FALSE(LocalizationManager::OnLocalizaionChanged.HasHandlers()) << "subscribed once only";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
