/*
 * Checks components that apply an entry of their own list whenever the language changes: one fires
 * authored events, the other swaps an audio clip. Both are reached by a frame, which runs the
 * starts of the manager and the component, and later by the manager's Switch. Entries are matched
 * by language code without regard to case, and the first match decides. The greeter records each
 * event call, so its list shows which entry ran and how often.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedAudio.h"
#include "game/localization/LocalizedEvents.h"
#include "game/localization/RegisterLocalizationComponents.h"

namespace Varnox::Localization {
namespace {

// Counts the calls its authored events make, by language.
class Greeter : public engine::Component {
 public:
  void Greet(const std::string& how) { greetings.push_back(how); }
  std::vector<std::string> greetings;
};

class LocalizedComponentTest : public ::testing::Test {
 protected:
  LocalizedComponentTest() {
    RegisterLocalizationComponents();
    // Events are bound by handler name, so "Greet" has to be registered before MakeEvents binds to
    // it.
    engine::ComponentRegistry::Global().Register<Greeter>("Greeter").Handler("Greet",
                                                                             &Greeter::Greet);
    manager = &harness.world().CreateObject("Localization").AddComponent<LocalizationManager>();
  }
  // The event is static, so a listener left over from this test would be called in the next one,
  // after its component is gone.
  ~LocalizedComponentTest() override { LocalizationManager::OnLocalizaionChanged.Clear(); }

  LocalizedEvents& MakeEvents(bool fallback = true) {
    engine::Object& object = harness.world().CreateObject("Sign");
    greeter = &object.AddComponent<Greeter>();
    auto& events = object.AddComponent<LocalizedEvents>();
    events.fallbackToDefault = fallback;
    events.locals.resize(3);
    events.locals[0].key = "EN";
    events.locals[0].events.Bind(*greeter, "Greet", std::string("hello"));
    events.locals[1].key = "AR";
    events.locals[1].events.Bind(*greeter, "Greet", std::string("marhaba"));
    // Differs from the entry above only in case, so it should never run; a "shadowed" greeting
    // would mean that the search did not stop at the first match.
    events.locals[2].key = "ar";
    events.locals[2].events.Bind(*greeter, "Greet", std::string("shadowed"));
    return events;
  }

  engine::testing::World harness;
  LocalizationManager* manager = nullptr;
  Greeter* greeter = nullptr;
};

TEST_F(LocalizedComponentTest, FirstRunWithNothingSavedFallsBackToTheDefaultWithBothLines) {
  MakeEvents();
  harness.RunFrames(1);
  // Once from the manager's first start (its default), once from the component's own start
  // (the empty stored code, through the fallback).
  EXPECT_EQ(greeter->greetings, (std::vector<std::string>{"hello", "hello"}));
  EXPECT_TRUE(harness.log().ContainsError("Localized Events: Sign -> Missing events for local: "));
  EXPECT_TRUE(
      harness.log().ContainsInfo("Localized Events: Sign  -> Fallback to default local: EN"));
}

TEST_F(LocalizedComponentTest, SwitchAppliesTheFirstEntryOfTheLanguageIgnoringCase) {
  MakeEvents();
  harness.RunFrames(1);
  manager->Switch("ar");
  // Only the last greeting is checked, since the first frame has already added some.
  EXPECT_EQ(greeter->greetings.back(), "marhaba");
  manager->Switch("En");
  EXPECT_EQ(greeter->greetings.back(), "hello");
}

TEST_F(LocalizedComponentTest, WithoutFallbackAMissingLanguageLeavesTheTargetAlone) {
  // Stored before the first frame so that the start itself meets a language without an entry.
  harness.store().SetString(LocalizationManager::PrefsKey, "FR");
  MakeEvents(false);
  harness.RunFrames(1);
  EXPECT_TRUE(greeter->greetings.empty());
  // Drops the lines logged during the start, so the single entry counted below comes from Switch
  // alone.
  harness.log().Clear();
  manager->Switch("FR");
  EXPECT_TRUE(greeter->greetings.empty());
  ASSERT_EQ(harness.log().entries().size(), 1u);
  EXPECT_TRUE(harness.log().ContainsError("Missing events for local: FR"));
}

TEST_F(LocalizedComponentTest, ALanguageChosenWhileDisabledIsAppliedWhenEnabledAgain) {
  LocalizedEvents& events = MakeEvents();
  // Gives the start a language that has an entry, so "hello" is applied directly and not through
  // the fallback.
  harness.store().SetString(LocalizationManager::PrefsKey, "EN");
  harness.RunFrames(1);
  events.SetEnabled(false);
  manager->Switch("AR");
  EXPECT_EQ(greeter->greetings.back(), "hello");
  // The disabled component missed the announcement, so it has to read the current language again
  // on being enabled. This happens at once, as no frame is run before the check.
  events.SetEnabled(true);
  EXPECT_EQ(greeter->greetings.back(), "marhaba");
}

TEST_F(LocalizedComponentTest, AudioSwapsTheClipWithoutRestartingAndSkipsEntriesWithoutOne) {
  engine::Object& object = harness.world().CreateObject("Voice");
  auto& source = object.AddComponent<engine::AudioSource>();
  auto& audio = object.AddComponent<LocalizedAudio>();
  // The second AR entry does have a clip, but the first AR entry already ends the search, so
  // win.ogg must never be chosen.
  audio.locals = {{"EN", {"sounds/click.ogg"}}, {"AR", {}}, {"AR", {"sounds/win.ogg"}}};
  harness.store().SetString(LocalizationManager::PrefsKey, "EN");
  harness.RunFrames(1);
  EXPECT_EQ(source.clip().path, "sounds/click.ogg");
  EXPECT_FALSE(source.isPlaying()) << "a language never starts playback";
  manager->Switch("AR");
  // An entry without a clip must not clear the source, so the clip from the first frame is still
  // set.
  EXPECT_EQ(source.clip().path, "sounds/click.ogg") << "the first AR entry has no clip";
  EXPECT_TRUE(harness.log().ContainsError("Localized Audio: Voice -> Missing audio for local: AR"));
}

}  // namespace
}  // namespace Varnox::Localization
