/*
 * Runs the first-launch language panel and the avatar button in a test world, and reads the
 * outcome from sprites, labels and the settings store. A language press on the panel switches the
 * shared LocalizationManager at once, while the launch is recorded as done only by Continue, which
 * also fades the panel and removes it with its parent. The avatar tests use the same manager and
 * check that the name under the picture keeps up with its language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/FakeCloudGames.h"
#include "engine/services/ServiceFakes.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/AvatarChangerButton.h"
#include "game/settings/LanguageSwitcher.h"
#include "game/settings/Start_SelectLanguagePanel.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Varnox::Localization::LocalizationManager;

class FirstLaunchTest : public ::testing::Test {
 protected:
  FirstLaunchTest() {
    manager = &harness.world().CreateObject("Localization").AddComponent<LocalizationManager>();
  }
  // The event is static and outlives this fixture, so a handler left here could still be called in
  // the next test. This body runs before harness is destroyed.
  ~FirstLaunchTest() override { LocalizationManager::OnLocalizaionChanged.Clear(); }

  // The panel under its parent, as in "Main": the parent goes with it.
  Start_SelectLanguagePanel& MakePanel() {
    holder = &harness.world().CreateObject("First Launch");
    engine::Object& object = harness.world().CreateObject("Language Panel", &holder->transform());
    group = &object.AddComponent<engine::CanvasGroup>();
    continueButton = &harness.world().CreateObject("Continue", &object.transform());
    english =
        &harness.world().CreateObject("English", &object.transform()).AddComponent<engine::Image>();
    arabic =
        &harness.world().CreateObject("Arabic", &object.transform()).AddComponent<engine::Image>();
    auto& panel = object.AddComponent<Start_SelectLanguagePanel>();
    panel.continueButton = continueButton;
    panel.onImg.name = "chosen";
    panel.offImg.name = "other";
    panel.engImage = english;
    panel.arImage = arabic;
    panel.OnCreate();  // the fields are set after the panel was made
    return panel;
  }
  std::vector<engine::FakeCloudGames::Call> cloudCalls() {
    return harness.world().Service<engine::ServiceFakes>().cloudGames().calls();
  }

  // The world owns what the pointers below refer to. Once the panel has removed itself, holder,
  // group, continueButton and both images must no longer be read.
  engine::testing::World harness;
  LocalizationManager* manager = nullptr;
  engine::Object* holder = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Object* continueButton = nullptr;
  engine::Image* english = nullptr;
  engine::Image* arabic = nullptr;
};

TEST_F(FirstLaunchTest, EachPressSwitchesTheGameAndTheLastOneCounts) {
  auto& panel = MakePanel();
  harness.RunFrames(1);
  EXPECT_FALSE(continueButton->activeSelf()) << "hidden until a language is chosen";

  panel.OnEnglishButtonPressed();
  EXPECT_EQ(english->sprite.name, "chosen");
  EXPECT_EQ(arabic->sprite.name, "other");
  EXPECT_TRUE(continueButton->activeSelf());
  EXPECT_EQ(manager->GetLocal(), "EN");
  panel.OnArabicButtonPressed();
  EXPECT_EQ(english->sprite.name, "other");
  EXPECT_EQ(arabic->sprite.name, "chosen");
  EXPECT_EQ(manager->GetLocal(), "AR");
  // The fallback of 1 differs from the expected 0, so a key that was never written fails the check
  // too.
  EXPECT_EQ(harness.store().GetInt(LanguageSwitcher::PrefsKey, 1), 0)
      << "the settings switch will show Arabic";
  EXPECT_FALSE(harness.store().HasKey("FirstTimeInApp")) << "not done until Continue";
}

TEST_F(FirstLaunchTest, ContinueRecordsTheLaunchFadesAndRemovesThePanelOnce) {
  auto& panel = MakePanel();
  harness.RunFrames(1);
  panel.OnEnglishButtonPressed();
  panel.OnContinueButtonPressed();
  // A second Continue must not start the ending again: the call list at the end of the test holds
  // a single unlock.
  panel.OnContinueButtonPressed();
  panel.OnArabicButtonPressed();
  EXPECT_EQ(manager->GetLocal(), "EN") << "the choice is over once Continue is pressed";
  EXPECT_EQ(harness.store().GetInt("FirstTimeInApp"), 1);
  EXPECT_FALSE(group->interactable);

  // 0.3 s lies inside the 0.6 s fade, so alpha is part way and the parent is still there. The next
  // run brings the total to 0.3 + 0.35 = 0.65 s, just past the end.
  harness.RunFor(0.3);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  EXPECT_EQ(harness.world().Find("First Launch"), holder);
  harness.RunFor(0.35);
  EXPECT_EQ(harness.world().Find("First Launch"), nullptr) << "gone after 0.6 s, with its parent";
  EXPECT_EQ(cloudCalls(), (std::vector<engine::FakeCloudGames::Call>{{"unlock", "Welcome", 0, 0}}));
}

// Takes the manager and the clearing of the event from FirstLaunchTest. Its tests do not call
// MakePanel, so the inherited panel pointers stay null.
class AvatarChangerButtonTest : public FirstLaunchTest {
 protected:
  AvatarChangerButton& MakeAvatar() {
    engine::Object& object = harness.world().CreateObject("Avatar");
    // The labels, images and sprites are filled in after the component exists, so a test runs a
    // frame before it checks what is shown.
    auto& avatar = object.AddComponent<AvatarChangerButton>();
    avatar.StateText = &harness.world().CreateObject("Name").AddComponent<engine::TextLabel>();
    avatar.stateImage = &object.AddComponent<engine::Image>();
    avatar.stateImageMenu =
        &harness.world().CreateObject("Menu Picture").AddComponent<engine::Image>();
    avatar.boySprite.name = "boy";
    avatar.girlSprite.name = "girl";
    return avatar;
  }
  static void ExpectShows(const AvatarChangerButton& avatar, const char* picture,
                          const char* name) {
    EXPECT_EQ(avatar.stateImage->sprite.name, picture);
    EXPECT_EQ(avatar.stateImageMenu->sprite.name, picture);
    EXPECT_EQ(avatar.StateText->text, name);
  }
};

TEST_F(AvatarChangerButtonTest, APressSwapsBothPicturesAndTheNameInTheCurrentLanguage) {
  struct Case {
    const char* local;
    const char* boy;
    const char* girl;
  } cases[] = {{"EN", "Boy", "Girl"}, {"AR", "ولد", "بنت"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    // The pass before left 0, the girl, in the store. Without the key the avatar starts as the boy
    // again.
    harness.store().DeleteKey(AvatarChangerButton::PrefsKey);
    // Switched before the avatar is made, so its first label must already be in this language.
    manager->Switch(c.local);
    auto& avatar = MakeAvatar();
    harness.RunFrames(1);
    ExpectShows(avatar, "boy", c.boy);
    avatar.OnChangeAvatarButtonPressed();
    ExpectShows(avatar, "girl", c.girl);
    // 0 stands for the girl. As the fallback is 1, a press that stored nothing would fail here.
    EXPECT_EQ(harness.store().GetInt(AvatarChangerButton::PrefsKey, 1), 0);
    // Takes the old avatar away before the next pass switches the language. Its label and menu
    // picture are separate objects and stay in the world.
    harness.world().Destroy(avatar.object());
  }
}

TEST_F(AvatarChangerButtonTest, TheNameFollowsTheLanguageAlsoAfterBeingAway) {
  harness.store().SetInt(AvatarChangerButton::PrefsKey, 0);
  auto& avatar = MakeAvatar();
  harness.RunFrames(1);
  ExpectShows(avatar, "girl", "Girl");
  // No frame is run between the switch and the check: the label has to change within the call.
  manager->Switch("AR");
  EXPECT_EQ(avatar.StateText->text, "بنت");

  avatar.object().SetActive(false);
  manager->Switch("EN");
  avatar.object().SetActive(true);
  EXPECT_EQ(avatar.StateText->text, "Girl") << "a change made while away shows on return";
  manager->Switch("fr");
  EXPECT_EQ(avatar.StateText->text, "Girl") << "another language keeps the label";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
