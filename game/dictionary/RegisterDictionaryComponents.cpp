/*
 * Registers the three dictionary components by name: the button that opens the panel, the letters
 * in its grid and the panel itself. Authored values are listed as fields and the methods that
 * react to presses as handlers, while members filled in at run time are left out. The function
 * must run before anything looks these names up in the registry.
 */
#include "game/dictionary/RegisterDictionaryComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/dictionary/DictionaryButton.h"
#include "game/dictionary/DictionaryHolder.h"
#include "game/dictionary/LetterButton_Dictionary.h"

void RegisterDictionaryComponents() {
  using namespace com::Orblin::Verdanta::Core;
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // `dictionary` is not listed, because a press sets it to the copy just made.
  registry.Register<DictionaryButton>("DictionaryButton")
      .Field("dectionaryPrefab", &DictionaryButton::dectionaryPrefab, "the panel's template")
      .Field("parentHolder", &DictionaryButton::parentHolder, "where the copy is made")
      .Handler("OndictionaryButtonPressed", &DictionaryButton::OndictionaryButtonPressed);
  using L = LetterButton_Dictionary;
  // Each note's "english" and "arabic" members get their names from
  // PronunciationInfoData::VisitFields, so the two places have to agree.
  registry.Register<L>("LetterButton_Dictionary")
      .Field("letterKey", &L::letterKey, "a capital letter's key in the content")
      .Field("pronounciations", &L::pronounciations, "[{english, arabic}]; the first two show")
      .Handler("OnLetterButtonPressed", &L::OnLetterButtonPressed);
  using H = DictionaryHolder;
  // The current language, the chosen letter and button, and firstTime are working state and stay
  // unregistered. LetterButtonPressed and OnLanguageChanged are not handlers either: the letter
  // buttons call the first directly, and the second is subscribed in code.
  registry.Register<H>("DictionaryHolder")
      .Field("letterText", &H::letterText, "the capital and small glyphs")
      .Field("letterNameText", &H::letterNameText, "the letter's name")
      .Field("lettersHolderGroup", &H::lettersHolderGroup, "faded in on every choice")
      .Field("firstPronuncation", &H::firstPronuncation, "the first note's box")
      .Field("secondPronuncation", &H::secondPronuncation, "the second note's box")
      .Field("firstPronuncationText", &H::firstPronuncationText, "the first note")
      .Field("secondPronuncationText", &H::secondPronuncationText, "the second note")
      .Field("letterAudioSorce", &H::letterAudioSorce, "plays the letter's voice")
      .Field("selectedColor", &H::selectedColor, "the chosen button's colour")
      .Field("firstLetter", &H::firstLetter, "chosen when the panel opens")
      .Handler("OnFirstPronunciationButtonPressed", &H::OnFirstPronunciationButtonPressed)
      .Handler("OnSecondPronunciationButtonPressed", &H::OnSecondPronunciationButtonPressed)
      .Handler("OnCloseButtonPressed", &H::OnCloseButtonPressed);
}
