/*
 * Drives the dictionary panel in the real main scene by calling the handlers of its buttons. The
 * dictionary button creates a panel, reachable through the static DictionaryHolder::instance, and
 * two frames later the panel chooses its first letter. Pressing a tile makes the panel show that
 * letter's name and notes, move the highlight and play its voice. The tests read the outcome from
 * labels, colours and the recorded sounds, vibrations and errors. The last test covers two static
 * text helpers and needs no scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/dictionary/DictionaryButton.h"
#include "game/dictionary/DictionaryHolder.h"
#include "game/dictionary/LetterButton_Dictionary.h"
#include "game/localization/LocalizationManager.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Varnox::Localization::LocalizationManager;

// The real map; the dictionary opens from its button.
class DictionaryTest : public ::testing::Test {
 protected:
  DictionaryTest() {
    // The component types are registered here so that they are known before SetUp loads the scene.
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
  }
  ~DictionaryTest() override {
    Vibration::Detach();
    // These events are static and outlive the harness, so a handler left in them could reach
    // objects of a world that is gone.
    LocalizationManager::OnLocalizaionChanged.Clear();
    GameController::OnGamePause.Clear();
  }
  void SetUp() override {
    ASSERT_TRUE(harness.LoadScene("Main"));
    harness.RunFrames(3);
    button = harness.world().FindObjectOfType<DictionaryButton>();
    ASSERT_NE(button, nullptr);
  }

  DictionaryHolder& Open() {
    button->OndictionaryButtonPressed();
    // The panel chooses its first letter on the second frame, so callers get it with a letter
    // already shown.
    harness.RunFrames(2);
    EXPECT_TRUE(DictionaryHolder::instance);
    return *DictionaryHolder::instance;
  }
  LetterButton_Dictionary& Tile(const std::string& key) {
    for (auto* tile : button->dictionary->GetComponentsInChildren<LetterButton_Dictionary>())
      if (tile->letterKey == key) return *tile;
    ADD_FAILURE() << "no tile for " << key;
    // The failure is already recorded; the first tile only gives the caller a valid reference to
    // go on with.
    return *DictionaryHolder::instance->firstLetter;
  }
  static engine::Color ColorOf(const LetterButton_Dictionary& tile) {
    return tile.GetComponent<engine::Image>()->colorValue();
  }
  // Copies the clip names in the order they were played, so back() is the latest sound.
  std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& play : harness.world().Service<engine::AudioSystem>().plays())
      clips.push_back(play.clip);
    return clips;
  }
  engine::FakeVibration& vibration() {
    return harness.world().Service<engine::ServiceFakes>().vibration();
  }

  engine::testing::World harness;
  DictionaryButton* button = nullptr;
};

TEST_F(DictionaryTest, OpeningChoosesTheFirstLetterAfterTwoFramesWithOneBuzzAndItsVoice) {
  // Vibrations from before the opening are cleared, while for sounds the earlier count is kept and
  // compared.
  vibration().Clear();
  const size_t playsBefore = Played().size();
  button->OndictionaryButtonPressed();
  harness.RunFrames(1);
  DictionaryHolder& panel = *DictionaryHolder::instance;
  EXPECT_EQ(panel.copticLetter, nullptr);
  harness.RunFrames(1);
  ASSERT_NE(panel.copticLetter, nullptr);
  EXPECT_EQ(panel.letterText->textValue(), "Ⲁⲁ");
  EXPECT_EQ(panel.letterNameText->textValue(), "Alfa");
  EXPECT_EQ(vibration().durations(), std::vector<int64_t>{25});
  EXPECT_EQ(Played().size(), playsBefore + 1);
  EXPECT_EQ(Played().back(), "voices/cop/letter_alfa_captial.ogg");
  EXPECT_EQ(ColorOf(*panel.firstLetter), panel.selectedColor);
  EXPECT_TRUE(panel.firstPronuncation->activeSelf());
  EXPECT_EQ(panel.firstPronuncationText->textValue(), "Sounds like a in father.");
  EXPECT_FALSE(panel.secondPronuncation->activeSelf());
  EXPECT_FLOAT_EQ(panel.lettersHolderGroup->alphaValue(), 0) << "fades in";
  // The fade starts at 0 on the frame of the choice and has to be complete within 0.6 seconds.
  harness.RunFor(0.6);
  EXPECT_FLOAT_EQ(panel.lettersHolderGroup->alphaValue(), 1);
}

TEST_F(DictionaryTest, ChoosingAnotherLetterMovesTheHighlight) {
  DictionaryHolder& panel = Open();
  LetterButton_Dictionary& vida = Tile("letter_vida_captial");
  vida.OnLetterButtonPressed();
  // The tile chosen before has to lose its colour, or two tiles would look selected.
  EXPECT_EQ(ColorOf(*panel.firstLetter), engine::Color::White());
  EXPECT_EQ(ColorOf(vida), panel.selectedColor);
  EXPECT_EQ(panel.letterText->textValue(), "Ⲃⲃ");
  EXPECT_EQ(panel.letterNameText->textValue(), "Vida");
  EXPECT_EQ(Played().back(), "voices/cop/letter_vida_captial.ogg");
}

TEST_F(DictionaryTest, UpToTwoNotesAreShown) {
  DictionaryHolder& panel = Open();
  LetterButton_Dictionary& tile = Tile("letter_vida_captial");
  // The Arabic text comes first and the English one second.
  const PronunciationInfoData note{"ملاحظة", "A note."};
  struct Case {
    size_t notes;
    bool first, second;
  };
  // One tile is pressed with a growing number of notes. The row with 0 must hide the note that
  // opening the panel had shown for the first letter, and the row with 3 shows just two.
  for (const Case& c :
       {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, true, true}}) {
    SCOPED_TRACE(c.notes);
    tile.pronounciations.assign(c.notes, note);
    tile.OnLetterButtonPressed();
    EXPECT_EQ(panel.firstPronuncation->activeSelf(), c.first);
    EXPECT_EQ(panel.secondPronuncation->activeSelf(), c.second);
  }
  EXPECT_EQ(panel.secondPronuncationText->textValue(), "A note.");
}

TEST_F(DictionaryTest, ASwitchOfLanguageRenamesAtOnceAndTheNotesFollowOnTheNextChoice) {
  DictionaryHolder& panel = Open();
  LocalizationManager::Instance->Switch("AR");
  // No frame runs after the switch, so the name must change within the call. The note text is
  // written only when a letter is chosen and therefore stays English here.
  EXPECT_EQ(panel.letterNameText->textValue(), "ألفا");
  EXPECT_EQ(panel.firstPronuncationText->textValue(), "Sounds like a in father.");
  // Choosing the letter that is already selected must still rewrite its notes.
  panel.firstLetter->OnLetterButtonPressed();
  EXPECT_EQ(panel.firstPronuncationText->textValue(), "يُنطق مثل الألف في كلمة «باب».");
}

TEST_F(DictionaryTest, PressingTheDictionaryButtonTwiceLeavesOnePanelAndCloseRemovesIt) {
  DictionaryHolder& first = Open();
  DictionaryHolder& second = Open();
  // Only the addresses are compared: opening again replaces the first panel, so that reference
  // must not be used for anything else.
  EXPECT_NE(&first, &second);
  EXPECT_EQ(harness.world().FindObjectsOfType<DictionaryHolder>().size(), 1u);
  ASSERT_NE(second.copticLetter, nullptr) << "a fresh copy starts with its first letter";
  second.OnCloseButtonPressed();
  // Both references have to read as empty right after closing, with no frame run in between.
  EXPECT_FALSE(DictionaryHolder::instance);
  EXPECT_FALSE(button->dictionary);
}

TEST_F(DictionaryTest, AButtonForALetterTheContentLacksIsReportedAndChangesNothing) {
  DictionaryHolder& panel = Open();
  LetterButton_Dictionary& tile = Tile("letter_vida_captial");
  tile.letterKey = "letter_nothing_captial";
  tile.OnLetterButtonPressed();
  EXPECT_TRUE(harness.log().ContainsError("\"letter_nothing_captial\""));
  // The error names the tile's path in the scene, so that the wrongly keyed button can be found.
  EXPECT_TRUE(harness.log().ContainsError(tile.object().Path()));
  // The failed lookup must come before any change to the panel: name and highlight stay with the
  // first letter.
  EXPECT_EQ(panel.letterNameText->textValue(), "Alfa");
  EXPECT_EQ(ColorOf(*panel.firstLetter), panel.selectedColor);
}

// The grid is authored beside the content: every capital letter once, with the content's notes.
TEST_F(DictionaryTest, TheGridHoldsEveryCapitalLetterWithItsNotes) {
  Open();
  // The macro is a string literal that joins with the path, so the file is found whatever the
  // working directory is.
  std::ifstream file(QUILLORA_SOURCE_DIR "/assets/content/coptic.json");
  const nlohmann::ordered_json content = nlohmann::ordered_json::parse(file);
  std::vector<std::string> capitals;
  for (const auto& [key, letter] : content["letters"].items()) {
    // The content keys spell the word this way, and the filter has to match them exactly; small
    // letters are skipped.
    if (key.find("captial") == std::string::npos) continue;
    capitals.push_back(key);
    SCOPED_TRACE(key);
    const LetterButton_Dictionary& tile = Tile(key);
    const auto english = letter["notes"]["EN"].get<std::vector<std::string>>();
    const auto arabic = letter["notes"]["AR"].get<std::vector<std::string>>();
    // The sizes are asserted first because the loop indexes the tile's notes by the number of
    // English ones.
    ASSERT_EQ(tile.pronounciations.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
      EXPECT_EQ(tile.pronounciations[i].english, english[i]);
      EXPECT_EQ(tile.pronounciations[i].arabic, arabic[i]);
    }
  }
  // The loop found a tile for every capital, so an equal count rules out extra or doubled tiles.
  EXPECT_EQ(button->dictionary->GetComponentsInChildren<LetterButton_Dictionary>().size(),
            capitals.size());
}

TEST(DictionaryNamesTest, CapitalAndSmallWordsAndKeys) {
  struct Case {
    const char* value;
    const char* withoutForm;
    const char* swapped;
  };
  // Removal is case-sensitive and takes out a capitalised form word with its space. Where both
  // occur only "Captial " goes: "Small Captial Small X" becomes "Small Small X". Swapping touches
  // only the lower-case "captial", so "letter_alfa_captial" becomes "letter_alfa_small" while
  // "Captial Alfa" stays. "Smaller" merely begins like a form word and is left alone.
  const Case cases[] = {
      {"Captial Alfa", "Alfa", "Captial Alfa"},
      {"Small Alfa", "Alfa", "Small Alfa"},
      {"Captial ألفا", "ألفا", "Captial ألفا"},
      {"captial alfa", "captial alfa", "small alfa"},
      {"letter_alfa_captial", "letter_alfa_captial", "letter_alfa_small"},
      {"Small Captial Small X", "Small Small X", "Small Captial Small X"},
      {"Smaller", "Smaller", "Smaller"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DictionaryHolder::RemoveSmallCapital(c.value), c.withoutForm);
    EXPECT_EQ(DictionaryHolder::SwapCapital(c.value), c.swapped);
  }
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
