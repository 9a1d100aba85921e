/*
 * Runs the music, sound, vibration and language switches against the test store, together with the
 * audio sources that listen to the first two. A press flips a switch, stores 1 or 0 under its key,
 * redraws it and passes the change on: through a static event, to Vibration or to
 * LocalizationManager. Switches and listeners that were disabled or did not yet exist read the
 * state when they come up. Much of this state is static, so the fixture attaches Vibration to its
 * own world and undoes that when the test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/LanguageSwitcher.h"
#include "game/settings/MusicSubscriber.h"
#include "game/settings/MusicSwitch.h"
#include "game/settings/SoundSubscriber.h"
#include "game/settings/SoundSwitch.h"
#include "game/settings/VibrationSwitcher.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Varnox::Localization::LocalizationManager;

// A real clip, so the silent audio device plays it.
constexpr const char* kSettingsClip = "beep.wav";

// The macro must expand to a string literal, since the path is joined to it at compile time. The
// folder holds the clip named above.
engine::testing::World::Options SettingsClipFolder() {
  engine::testing::World::Options options;
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine/audio/clips"};
  return options;
}

class SettingsSwitchesTest : public ::testing::Test {
 protected:
  SettingsSwitchesTest() {
    manager = &harness.world().CreateObject("Localization").AddComponent<LocalizationManager>();
    Vibration::Attach(harness.world());
  }
  // Runs while harness still exists, so Vibration lets go of the world before the world is
  // destroyed. The other lines undo static state that the next test would otherwise inherit:
  // vibration switched off, and handlers that refer to objects of this test.
  ~SettingsSwitchesTest() override {
    Vibration::Detach();
    Vibration::SetEnabled(true);
    MusicSwitch::OnStateChanged.Clear();
    SoundSwitch::OnStateChanged.Clear();
    LanguageSwitcher::OnStateChanged.Clear();
    LocalizationManager::OnLocalizaionChanged.Clear();
  }

  // A button with its image, then the switch `T` on it.
  template <class T>
  T& MakeSwitch(const std::string& name) {
    engine::Object& object = harness.world().CreateObject(name);
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    return object.AddComponent<T>();
  }
  template <class T>
  T& MakeSpriteSwitch(const std::string& name) {
    T& toggle = MakeSwitch<T>(name);
    toggle.spriteOn.name = "on";
    toggle.spriteOff.name = "off";
    toggle.object().SetActive(false);  // opened again: it draws with its sprites
    toggle.object().SetActive(true);
    return toggle;
  }
  // An audio source with the subscriber `T` on the same object. The source is added first, so it
  // is already there when `T` is made.
  template <class T>
  engine::AudioSource& MakeSource(const std::string& name) {
    engine::Object& object = harness.world().CreateObject(name);
    auto& source = object.AddComponent<engine::AudioSource>();
    object.AddComponent<T>();
    return source;
  }
  // Goes through the Button, so it also proves that the switch has hooked itself up to it. The
  // lookup is not checked for null: the object has to come from MakeSwitch or MakeSpriteSwitch.
  static void Press(engine::Component& toggle) { toggle.GetComponent<engine::Button>()->Press(); }
  static const std::string& Sprite(engine::Component& toggle) {
    return toggle.GetComponent<engine::Image>()->sprite.name;
  }
  const std::vector<int64_t>& buzzes() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }

  engine::testing::World harness{SettingsClipFolder()};
  LocalizationManager* manager = nullptr;
};

// Only a stored 1 is on; a missing key is a fresh install, with everything on.
TEST_F(SettingsSwitchesTest, EverySwitchIsOnExactlyWhenOneIsStored) {
  struct Case {
    const char* stored;
    bool on;
  } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}, {"-1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
    engine::SettingsStore& store = harness.store();
    // All four keys are written before any switch is made, so each one meets the stored value as
    // it would at start-up.
    for (std::string_view key : {MusicSwitch::PrefsKey, SoundSwitch::PrefsKey,
                                 VibrationSwitcher::PrefsKey, LanguageSwitcher::PrefsKey}) {
      if (c.stored)
        store.SetInt(key, std::stoi(c.stored));
      else
        store.DeleteKey(key);
    }
    // Switches from earlier passes stay in the world under the same names. The checks use the
    // returned references, so they read the new ones.
    EXPECT_EQ(MakeSpriteSwitch<MusicSwitch>("Music").isOn(), c.on);
    EXPECT_EQ(MakeSpriteSwitch<SoundSwitch>("Sound").isOn(), c.on);
    auto& vibration = MakeSpriteSwitch<VibrationSwitcher>("Vibration");
    EXPECT_EQ(vibration.isOn(), c.on);
    EXPECT_EQ(Sprite(vibration), c.on ? "on" : "off");
    auto& language = MakeSwitch<LanguageSwitcher>("Language");
    auto& label = harness.world().CreateObject("State").AddComponent<engine::TextLabel>();
    language.StateText = &label;
    // StateText was set after the switch had been enabled, so OnEnable is called by hand to draw
    // the label.
    language.OnEnable();
    EXPECT_EQ(label.text, c.on ? "EN" : "AR");
  }
}

TEST_F(SettingsSwitchesTest, APressFlipsTheSwitchStoresItAndTellsItsListeners) {
  auto& music = MakeSpriteSwitch<MusicSwitch>("Music");
  engine::Object& on = harness.world().CreateObject("Notes");
  engine::Object& off = harness.world().CreateObject("Cross");
  music.extraOn = &on;
  music.extraOff = &off;
  std::vector<bool> heard;
  // The handlers refer to vectors local to this test. The fixture clears both events before its
  // world is destroyed, so the teardown cannot call them.
  MusicSwitch::OnStateChanged.Add(&heard, [&](bool state) { heard.push_back(state); });
  std::vector<bool> sounds;
  SoundSwitch::OnStateChanged.Add(&sounds, [&](bool state) { sounds.push_back(state); });
  harness.RunFrames(1);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "the first start tells the stored state";

  Press(music);
  EXPECT_FALSE(music.isOn());
  EXPECT_EQ(harness.store().GetInt(MusicSwitch::PrefsKey), 0);
  EXPECT_EQ(Sprite(music), "off");
  EXPECT_FALSE(on.activeSelf());
  EXPECT_TRUE(off.activeSelf());
  // SetState stores, redraws and tells the listeners just as a press does. That makes three
  // entries in heard: true from the first start, false from the press, true from here.
  music.SetState(true);
  EXPECT_EQ(harness.store().GetInt(MusicSwitch::PrefsKey), 1);
  EXPECT_EQ(Sprite(music), "on");
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(sounds.empty()) << "each kind of switch has its own event";
}

// Listeners that are enabled follow at once; one that was disabled catches up when it is back;
// one that starts later starts muted.
TEST_F(SettingsSwitchesTest, MusicOffMutesEveryMusicSourceWhateverItsState) {
  engine::AudioSource& playing = MakeSource<MusicSubscriber>("Playing");
  engine::AudioSource& away = MakeSource<MusicSubscriber>("Away");
  // Follows the sound switch, so it shows that the music switch leaves other sources alone.
  engine::AudioSource& effect = MakeSource<SoundSubscriber>("Effect");
  auto& music = MakeSwitch<MusicSwitch>("Music");
  harness.RunFrames(1);
  playing.SetClip(engine::AudioClipRef{kSettingsClip});
  playing.Play();
  away.object().SetActive(false);

  Press(music);
  EXPECT_TRUE(playing.mute());
  EXPECT_TRUE(playing.isPlaying()) << "muting does not stop the music";
  EXPECT_FALSE(effect.mute());
  away.object().SetActive(true);
  EXPECT_TRUE(away.mute());
  // Made while music is off, so no event will tell it. It must read the switch's state itself
  // during the frame run below.
  engine::AudioSource& later = MakeSource<MusicSubscriber>("Later");
  harness.RunFrames(1);
  EXPECT_TRUE(later.mute());

  Press(music);
  EXPECT_FALSE(playing.mute());
  EXPECT_FALSE(later.mute());
}

TEST_F(SettingsSwitchesTest, TheFirstSoundSubscriberAliveIsTheSharedClick) {
  engine::AudioSource& click = MakeSource<SoundSubscriber>("Click");
  click.SetClip(engine::AudioClipRef{kSettingsClip});
  // Comes second, so it must not take over the instance.
  MakeSource<SoundSubscriber>("Win");
  ASSERT_TRUE(SoundSubscriber::instance);
  EXPECT_EQ(&SoundSubscriber::instance->object(), &click.object());
  SoundSubscriber::instance->PlayButtinAudio();
  EXPECT_TRUE(click.isPlaying());

  // "Win" is still alive here, yet the instance becomes empty: the place is not handed to a
  // subscriber that already exists but is taken by the next one made.
  harness.world().Destroy(click.object());
  EXPECT_FALSE(SoundSubscriber::instance);
  engine::AudioSource& next = MakeSource<SoundSubscriber>("Next Click");
  ASSERT_TRUE(SoundSubscriber::instance) << "a gone click is replaced, not left dangling";
  EXPECT_EQ(&SoundSubscriber::instance->object(), &next.object());
}

// The saved choice holds from start-up; only a press buzzes.
TEST_F(SettingsSwitchesTest, VibrationFollowsTheSavedChoiceAndOnlyAPressBuzzes) {
  harness.store().SetInt(VibrationSwitcher::PrefsKey, 0);
  // Carries the stored 0 into Vibration while no switch exists yet, so the 40 ms call below is
  // dropped.
  VibrationSwitcher::ApplySavedState(harness.world());
  Vibration::Vibrate(40);
  EXPECT_TRUE(buzzes().empty()) << "off before any panel was opened";

  auto& vibration = MakeSpriteSwitch<VibrationSwitcher>("Vibration");
  harness.RunFrames(1);
  EXPECT_FALSE(Vibration::enabled());
  Press(vibration);
  // The press buzzes for 20 and the test's own calls ask for 40, so the list shows which of them
  // got through.
  EXPECT_EQ(buzzes(), std::vector<int64_t>{20}) << "turning it on buzzes once";
  EXPECT_EQ(harness.store().GetInt(VibrationSwitcher::PrefsKey), 1);
  EXPECT_EQ(Sprite(vibration), "on");
  // Turning it off adds no buzz, and the 40 after it is dropped, so the list still holds the
  // single 20.
  Press(vibration);
  Vibration::Vibrate(40);
  EXPECT_EQ(buzzes(), std::vector<int64_t>{20});

  // Saved on: a switch starting up leaves vibration on without a buzz.
  vibration.SetState(true);
  auto& another = MakeSpriteSwitch<VibrationSwitcher>("Another");
  harness.RunFrames(1);
  EXPECT_TRUE(another.isOn());
  // One more 20 than before: SetState(true) turned vibration on again, and starting the second
  // switch added nothing.
  EXPECT_EQ(buzzes(), (std::vector<int64_t>{20, 20}));
}

TEST_F(SettingsSwitchesTest, TheLanguageSwitchFlipsTheGameAndSetStateOnlyItsLabel) {
  auto& language = MakeSwitch<LanguageSwitcher>("Language");
  auto& label = harness.world().CreateObject("State").AddComponent<engine::TextLabel>();
  language.StateText = &label;
  language.OnEnable();
  std::vector<std::string> heard;
  LocalizationManager::OnLocalizaionChanged.Add(&heard,
                                                [&](std::string local) { heard.push_back(local); });
  harness.RunFrames(1);
  // Drops anything announced during the first frame, so that heard holds just the changes made
  // from here on.
  heard.clear();
  EXPECT_EQ(label.text, "EN");

  Press(language);
  EXPECT_EQ(label.text, "AR");
  EXPECT_EQ(manager->GetLocal(), "AR");
  EXPECT_EQ(harness.store().GetInt(LanguageSwitcher::PrefsKey), 0);
  Press(language);
  EXPECT_EQ(manager->GetLocal(), "EN");

  // The switch stood at English after the second press. Now its label and the stored 0 say Arabic
  // while the game stays in English, and heard gains no third entry.
  language.SetState(false);
  EXPECT_EQ(label.text, "AR");
  EXPECT_EQ(harness.store().GetInt(LanguageSwitcher::PrefsKey), 0);
  EXPECT_EQ(manager->GetLocal(), "EN") << "SetState leaves the game's language alone";
  EXPECT_EQ(heard, (std::vector<std::string>{"AR", "EN"}));
}

// A language chosen elsewhere (the first-launch panel) shows when the panel opens again.
TEST_F(SettingsSwitchesTest, TheLanguageSwitchShowsALanguageChosenWhileItWasClosed) {
  auto& language = MakeSwitch<LanguageSwitcher>("Language");
  auto& label = harness.world().CreateObject("State").AddComponent<engine::TextLabel>();
  language.StateText = &label;
  harness.RunFrames(1);
  language.object().SetActive(false);
  // Writes only to the store. The closed switch is not told, so it has to read the value again
  // when it is enabled.
  LanguageSwitcher::StoreChosenLanguage(harness.store(), "AR");
  // "fr" is neither of the two languages the switch knows, so it leaves the stored 0 from the call
  // before in place.
  LanguageSwitcher::StoreChosenLanguage(harness.store(), "fr");
  language.object().SetActive(true);
  EXPECT_EQ(label.text, "AR");
  EXPECT_FALSE(language.isOn());
  // The press flips the state read back from the store, off to on, which means English. The
  // manager itself was never switched to Arabic in this test.
  Press(language);
  EXPECT_EQ(manager->GetLocal(), "EN") << "the press goes to the other language";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
