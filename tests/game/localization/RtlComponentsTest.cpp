/*
 * Checks the right-to-left widgets: text by language, text by key, per-language styles, the
 * language button and the input mirror. OnLabel puts the component under test beside a TextLabel
 * and remembers that label in `label`. Tests choose the language through the settings store or
 * through Switch, then read the label, the manager or the log. The widgets differ while their
 * object is inactive: the plain text waits until it is enabled, while the text by key and the
 * style react to the switch at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/RegisterLocalizationComponents.h"
#include "game/localization/rtl/LocalizationSwitcherButton.h"
#include "game/localization/rtl/LocalizedStyle.h"
#include "game/localization/rtl/LocalizedText.h"
#include "game/localization/rtl/LocalizedTextByKey.h"
#include "game/localization/rtl/RtlInputField.h"

namespace Varnox::RtlTextLocalization {
namespace {

using Localization::LocalizationManager;

// Counts the calls a style's authored events make.
class RtlStyleEventCounter : public engine::Component {
 public:
  void Count() { ++calls; }
  int calls = 0;
};

class RtlComponentsTest : public ::testing::Test {
 protected:
  RtlComponentsTest() {
    Localization::RegisterLocalizationComponents();
    // A style's events name their handler by a string, so the component type and "Count" are
    // registered here, before the style test binds to them.
    engine::ComponentRegistry::Global()
        .Register<RtlStyleEventCounter>("RtlStyleEventCounter")
        .Handler("Count", &RtlStyleEventCounter::Count);
    manager = &harness.world().CreateObject("Localization").AddComponent<LocalizationManager>();
  }
  // Subscribers sit in a static event; those of this test's widgets must go before the world that
  // owns the widgets does, and this body runs before the members are destroyed.
  ~RtlComponentsTest() override { LocalizationManager::OnLocalizaionChanged.Clear(); }

  // A label reading "authored" with component `T` on it.
  template <class T>
  T& OnLabel(const char* name) {
    // Each call points `label` at the newest label. A test that makes two widgets has to keep its
    // own reference to the first, as knownLabel does below.
    engine::Object& object = harness.world().CreateObject(name);
    label = &object.AddComponent<engine::TextLabel>();
    label->text = "authored";
    return object.AddComponent<T>();
  }
  LocalizedText& MakeText(bool fallback = true) {
    auto& text = OnLabel<LocalizedText>("Greeting");
    text.fallbackToDefault = fallback;
    text.locals = {{"EN", "Hello"}, {"AR", "مرحبا"}};
    return text;
  }

  engine::testing::World harness;
  LocalizationManager* manager = nullptr;
  engine::TextLabel* label = nullptr;
};

TEST_F(RtlComponentsTest, TextFollowsTheLanguageAndCatchesUpWhenEnabled) {
  auto& text = MakeText();
  harness.RunFrames(1);
  EXPECT_EQ(label->text, "Hello") << "nothing saved: the default language";
  manager->Switch("AR");
  EXPECT_EQ(label->text, "مرحبا");
  // An inactive text does not react to the switch and keeps the Arabic. Enabling it applies the
  // current language within the call, so no frame is run before the last check.
  text.object().SetActive(false);
  manager->Switch("en");
  EXPECT_EQ(label->text, "مرحبا");
  text.object().SetActive(true);
  EXPECT_EQ(label->text, "Hello") << "applied as soon as it is enabled";
  EXPECT_FALSE(harness.log().ContainsError("Localized")) << "missing entries are silent";
}

TEST_F(RtlComponentsTest, AMissingTextFallsBackOnlyWhenAllowed) {
  struct Case {
    bool fallback;
    const char* shown;
  } cases[] = {{true, "Hello"}, {false, "authored"}};
  harness.store().SetString(LocalizationManager::PrefsKey, "FR");
  // Both passes share one world, so the first widget is still there during the second. MakeText
  // moves `label` to the new widget, and each check therefore reads the one just made.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fallback);
    MakeText(c.fallback);
    harness.RunFrames(1);
    EXPECT_EQ(label->text, c.shown);
  }
}

TEST_F(RtlComponentsTest, TextByKeyShowsTheDataSetsTextAndKeepsListeningWhileDisabled) {
  manager->defaultLocalizedTextDataSet.localizedTexts = {
      {"play", {{"EN", "Play"}, {"AR", "العب"}}}};
  auto& known = OnLabel<LocalizedTextByKey>("Known");
  // The data set spells this key "play"; the lookup has to ignore case for the label to read
  // "Play".
  known.key = "PLAY";
  // Taken before the next OnLabel call, which points `label` at the "Unknown" widget.
  engine::TextLabel& knownLabel = *label;
  OnLabel<LocalizedTextByKey>("Unknown").key = "missing";
  harness.RunFrames(1);
  EXPECT_EQ(knownLabel.text, "Play");
  known.object().SetActive(false);
  manager->Switch("AR");
  EXPECT_EQ(knownLabel.text, "العب");
  EXPECT_EQ(label->text, "authored") << "a key the data set lacks keeps the authored text";
}

TEST_F(RtlComponentsTest, AStyleAppliesOnlyWhatItOverrides) {
  auto& style = OnLabel<LocalizedStyle>("Title");
  auto& counter = style.object().AddComponent<RtlStyleEventCounter>();
  label->alignment = {engine::HorizontalAlign::Start, engine::VerticalAlign::Top};
  label->fontSize = 30;
  // The single entry sets three things but flags two: the End alignment and the outline width of 3
  // must reach the label, while the font size of 44 has no flag, so the 30 set above must stay.
  style.localStyles.resize(1);
  LocalStyle& arabic = style.localStyles[0];
  arabic.local = "AR";
  arabic.OverrideAlignment = true;
  arabic.alignment = {engine::HorizontalAlign::End, engine::VerticalAlign::Middle};
  arabic.fontStyle.fontSize = 44;  // not overridden
  arabic.OverrideFontMaterial = true;
  arabic.fontMaterial.outlineWidth = 3;
  arabic.events.Bind(counter, "Count");
  harness.RunFrames(1);
  EXPECT_EQ(counter.calls, 0) << "nothing saved: no style, no events";

  // Inactive before the switch, so the changes checked below prove that a style is applied, and
  // its events are called, even then. The code "ar" also has to match "AR".
  style.object().SetActive(false);
  manager->Switch("ar");
  EXPECT_EQ(label->alignment.horizontal, engine::HorizontalAlign::End);
  EXPECT_EQ(label->outlineWidth, 3.0f);
  EXPECT_EQ(label->fontSize, 30.0f);
  EXPECT_EQ(counter.calls, 1);
  // EN has no style entry. Nothing is put back: the label keeps what the Arabic style gave it, and
  // the counter stays at 1.
  manager->Switch("EN");
  EXPECT_EQ(label->alignment.horizontal, engine::HorizontalAlign::End) << "no entry: unchanged";
  EXPECT_EQ(counter.calls, 1);
}

// Cycles in list order; a current code the list lacks starts again at the first entry, so the
// button never stores an empty code.
TEST_F(RtlComponentsTest, TheSwitcherButtonCyclesThroughItsLanguages) {
  // "en" matches "EN" and moves on to "AR". From "EN" in {"EN", "", "AR"} the empty entry is
  // passed over. With {} or {""} there is nothing to move to, so the code stays "EN".
  struct Case {
    const char* current;  // null: nothing saved, so the game shows the default "EN"
    std::vector<std::string> keys;
    const char* next;
  } cases[] = {
      {"EN", {"EN", "AR"}, "AR"}, {"AR", {"EN", "AR"}, "EN"},
      {"en", {"EN", "AR"}, "AR"}, {nullptr, {"AR", "EN"}, "AR"},
      {"FR", {"AR", "EN"}, "AR"}, {"EN", {"EN", "", "AR"}, "AR"},
      {"EN", {}, "EN"},           {"EN", {""}, "EN"},
  };
  auto& text = MakeText();
  engine::Object& object = harness.world().CreateObject("Cycle");
  auto& button = object.AddComponent<engine::Button>();
  auto& switcher = object.AddComponent<LocalizationSwitcherButton>();
  switcher.localizedText = &text;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys) + " from " + (c.current ? c.current : "none"));
    // The code goes straight into the store, so each row starts from its own language whatever the
    // previous press left. The null row has to delete the key, because the rows before it saved
    // one.
    if (c.current)
      harness.store().SetString(LocalizationManager::PrefsKey, c.current);
    else
      harness.store().DeleteKey(LocalizationManager::PrefsKey);
    // The button reads its languages from this text's entries, so refilling them changes the
    // cycle. Each key doubles as its own text, as only the codes matter here.
    text.locals.clear();
    for (const std::string& key : c.keys) text.locals.emplace_back(key, key);
    // The press takes effect within the call; no frame runs before the new code is read.
    button.Press();
    EXPECT_EQ(manager->GetLocal(), c.next);
  }
}

TEST_F(RtlComponentsTest, TheInputMirrorShowsWhatIsTyped) {
  engine::Object& object = harness.world().CreateObject("Input");
  auto& field = object.AddComponent<engine::InputField>();
  auto& mirror = object.AddComponent<RtlInputField>();
  mirror.rtlText = &harness.world().CreateObject("Shown").AddComponent<engine::TextLabel>();
  field.Append("سلام");
  EXPECT_EQ(mirror.rtlText->text, "سلام");
  // One step back must remove a whole letter. Each of these letters takes two bytes in UTF-8, so
  // the text goes from eight bytes to six, not to seven.
  field.Backspace();
  EXPECT_EQ(mirror.rtlText->text, "سلا");
}

}  // namespace
}  // namespace Varnox::RtlTextLocalization
