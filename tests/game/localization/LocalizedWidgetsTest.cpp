/*
 * Puts a localized label and a localized image into a test world and checks what they show for
 * different language codes. The fixture's LocalizationManager holds the current code. Each test
 * creates one widget, runs a single frame so that the starting language is applied, and then reads
 * the label or sprite name and the log. A later Switch shows at once, with no further frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedImage.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/RegisterLocalizationComponents.h"

namespace Varnox::Localization {
namespace {

class LocalizedWidgetsTest : public ::testing::Test {
 protected:
  LocalizedWidgetsTest() {
    RegisterLocalizationComponents();
    manager = &harness.world().CreateObject("Localization").AddComponent<LocalizationManager>();
  }
  // The event belongs to the class and outlives the fixture, so it is emptied here to keep this
  // test's subscribers from being called in the next one.
  ~LocalizedWidgetsTest() override { LocalizationManager::OnLocalizaionChanged.Clear(); }

  engine::TextLabel& MakeText(bool fallback = true) {
    engine::Object& object = harness.world().CreateObject("Title");
    auto& label = object.AddComponent<engine::TextLabel>();
    label.text = "authored";
    auto& text = object.AddComponent<LocalizedText>();
    text.fallbackToDefault = fallback;
    // The "cop" entry is lower case and empty on purpose: switching to "COP" must find it whatever
    // the case, and must show "" because an empty text counts as present.
    text.locals = {{"EN", "Hello"}, {"AR", "مرحبا"}, {"cop", ""}};
    return label;
  }

  // The Arabic entry names no sprite: it counts as missing.
  engine::Image& MakeImage() {
    engine::Object& object = harness.world().CreateObject("Flag");
    auto& image = object.AddComponent<engine::Image>();
    image.sprite.name = "authored";
    auto& localized = object.AddComponent<LocalizedImage>();
    localized.locals.resize(2);
    localized.locals[0].key = "EN";
    localized.locals[0].sprite.name = "flag_en";
    localized.locals[1].key = "AR";
    return image;
  }

  engine::testing::World harness;
  LocalizationManager* manager = nullptr;
};

TEST_F(LocalizedWidgetsTest, TextFollowsTheLanguage) {
  // The order matters: "COP" leaves the label empty just before "FR", so "Hello" in the last row
  // can only have been written by the fallback.
  struct Case {
    const char* local;
    const char* expected;
  } cases[] = {{"AR", "مرحبا"}, {"en", "Hello"}, {"COP", ""}, {"FR", "Hello"}};
  engine::TextLabel& label = MakeText();
  harness.RunFrames(1);
  EXPECT_EQ(label.text, "Hello") << "nothing saved: the default";
  EXPECT_TRUE(harness.log().ContainsError("Localized Text: Title -> Missing text for local: "));
  EXPECT_TRUE(
      harness.log().ContainsInfo("Localized Text: Title  -> Fallback to default local: EN"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    manager->Switch(c.local);
    EXPECT_EQ(label.text, c.expected);
  }
}

TEST_F(LocalizedWidgetsTest, TextWithoutFallbackKeepsWhatItShowed) {
  // Saved before the first frame, so that "FR" is the first language the widget looks for and
  // "authored" is still there to be kept.
  harness.store().SetString(LocalizationManager::PrefsKey, "FR");
  engine::TextLabel& label = MakeText(false);
  harness.RunFrames(1);
  EXPECT_EQ(label.text, "authored");
  EXPECT_TRUE(harness.log().ContainsError("Localized Text: Title -> Missing text for local: FR"));
  EXPECT_FALSE(harness.log().ContainsInfo("Fallback"));
}

TEST_F(LocalizedWidgetsTest, AnImageEntryWithoutASpriteCountsAsMissing) {
  engine::Image& image = MakeImage();
  harness.RunFrames(1);
  EXPECT_EQ(image.sprite.name, "flag_en");
  // The first frame already showed "flag_en". Without resetting the name and the log, the checks
  // below could pass on what that frame left behind.
  image.sprite.name = "authored";
  harness.log().Clear();
  manager->Switch("AR");
  EXPECT_EQ(image.sprite.name, "flag_en") << "falls back rather than clearing the picture";
  EXPECT_TRUE(harness.log().ContainsError("Localized Image: Flag -> Missing sprite for local: AR"));
  EXPECT_TRUE(
      harness.log().ContainsInfo("Localized Image: Flag  -> Fallback to default local: EN"));
}

}  // namespace
}  // namespace Varnox::Localization
