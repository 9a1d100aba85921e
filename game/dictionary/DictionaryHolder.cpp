/*
 * Runs the dictionary panel from opening to closing. Enabling it starts a sequence that subscribes
 * to language changes, reads the current language and then presses a letter button in code. That
 * press comes back through LetterButtonPressed, the one place where the chosen letter changes and
 * from which the glyphs, name, voice and notes are refreshed. The chosen letter and language are
 * kept as members so that a language change can redraw the name without a new press.
 */
#include "game/dictionary/DictionaryHolder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CopticLetter.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/dictionary/LetterButton_Dictionary.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/SoundSubscriber.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Varnox::Localization::LocalizationManager;

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A null note hides the box and leaves the label's old text in place, unseen if the label sits
// inside the box.
void ShowNote(const engine::Ref<engine::Object>& box, const engine::Ref<engine::TextLabel>& label,
              const PronunciationInfoData* note, bool english) {
  if (box) box->SetActive(note != nullptr);
  if (note && label) label->SetText(english ? note->english : note->arabic);
}

}  // namespace

void DictionaryHolder::OnCreate() {
  // A new copy takes over from one that has been destroyed.
  if (!instance) instance = this;
}

void DictionaryHolder::OnEnable() {
  StartSequence(Opening());
}

void DictionaryHolder::OnDisable() {
  LocalizationManager::OnLocalizaionChanged.Remove(this, &DictionaryHolder::OnLanguageChanged);
}

// Runs over two frame waits: the language is settled after the first, and a letter is chosen after
// the second, so the first name shown is already in the right language.
engine::Sequence DictionaryHolder::Opening() {
  co_await engine::NextFrame();
  LocalizationManager::OnLocalizaionChanged.Add(this, &DictionaryHolder::OnLanguageChanged);
  if (const LocalizationManager* manager = LocalizationManager::Instance.get())
    CurrentLocalizedLang = manager->GetLocal();
  co_await engine::NextFrame();
  // False until the panel has opened once. Later openings press the last chosen button again,
  // which replays its voice and fade, instead of going back to firstLetter.
  if (!firstTime) {
    firstTime = true;
    if (firstLetter) firstLetter->OnLetterButtonPressed();
  } else if (LetterButton_Dictionary) {
    LetterButton_Dictionary->OnLetterButtonPressed();
  }
}

// The letter is looked up before anything is changed, so an unknown key leaves the selection,
// colours and text untouched.
void DictionaryHolder::LetterButtonPressed(Core::LetterButton_Dictionary& value) {
  const GameController* controller = GameController::Instance.get();
  const CopticLetter* letter =
      controller ? controller->GetCopricLetterFromKEy(value.letterKey) : nullptr;
  if (!letter) {
    // Leaves the letter shown before rather than a blank panel.
    engine::Log::Error("DictionaryHolder: the letter button \"" + value.object().Path() +
                       "\" names the letter \"" + value.letterKey +
                       "\", which the content does not have");
    return;
  }
  // The old button is whitened before the new one is coloured. When both are the same button, this
  // order leaves it highlighted.
  if (LetterButton_Dictionary) LetterButton_Dictionary->ChangeImageColor(engine::Color::White());
  LetterButton_Dictionary = &value;
  value.ChangeImageColor(selectedColor);
  copticLetter = letter;

  if (letterText) {
    // The small letter is optional: when the content lacks it, the capital glyph stands alone.
    const CopticLetter* small = controller->GetCopricLetterFromKEy(SwapCapital(value.letterKey));
    letterText->SetText(letter->GetLocalizedText("COP") +
                        (small ? small->GetLocalizedText("COP") : std::string()));
  }
  ShowName();
  PlayClip(engine::AudioClipRef{letter->GetLocalizedAudio("COP")});
  ShowNotes(value);
  if (engine::CanvasGroup* group = lettersHolderGroup.get()) {
    // Starting from 0 makes the fade visible on each choice, even when the group was already fully
    // opaque.
    group->SetAlpha(0);
    engine::UiTweens::Fade(world().Service<engine::TweenSystem>(), *group, 1, 0.5f);
  }
}

// Does nothing until a letter has been chosen, so a language change that arrives earlier is just
// stored.
void DictionaryHolder::ShowName() {
  if (letterNameText && copticLetter)
    letterNameText->SetText(
        RemoveSmallCapital(copticLetter->GetLocalizedText(CurrentLocalizedLang)));
}

void DictionaryHolder::ShowNotes(const Core::LetterButton_Dictionary& value) {
  const auto& notes = value.pronounciations;
  const bool english = CurrentLocalizedLang == "EN";
  // The size tests keep the indexing in range: with one note the second box is hidden, with none
  // both are, and notes from the third on are ignored.
  ShowNote(firstPronuncation, firstPronuncationText, notes.size() > 0 ? &notes[0] : nullptr,
           english);
  ShowNote(secondPronuncation, secondPronuncationText, notes.size() > 1 ? &notes[1] : nullptr,
           english);
}

void DictionaryHolder::OnLanguageChanged(std::string value) {
  // Stored first because ShowName reads it.
  CurrentLocalizedLang = std::move(value);
  ShowName();
}

void DictionaryHolder::OnFirstPronunciationButtonPressed() {
  Vibration::Vibrate(25);
}

void DictionaryHolder::OnSecondPronunciationButtonPressed() {
  Vibration::Vibrate(25);
}

void DictionaryHolder::OnCloseButtonPressed() {
  // The click is started before the panel is destroyed, and no member is touched after that.
  SoundSubscriber::PlaySharedClick();
  world().Destroy(object());
}

// Strips the case word from a display name: "Captial X" and "Small X" both become "X". The
// spelling "Captial" has to match the text being searched. A name with neither word comes back
// unchanged.
std::string DictionaryHolder::RemoveSmallCapital(std::string value) {
  if (value.find("Captial") != std::string::npos)
    return ReplaceAll(std::move(value), "Captial ", "");
  if (value.find("Small") != std::string::npos) return ReplaceAll(std::move(value), "Small ", "");
  return value;
}

// Keys use lower case, unlike the display names above, and the search is case-sensitive:
// "captial_x" becomes "small_x". A key without "captial" is returned as it is.
std::string DictionaryHolder::SwapCapital(std::string value) {
  return ReplaceAll(std::move(value), "captial", "small");
}

// The clip is set before Play so the new letter is heard; without an audio source the panel stays
// silent.
void DictionaryHolder::PlayClip(const engine::AudioClipRef& clip) {
  if (engine::AudioSource* source = letterAudioSorce.get()) {
    source->SetClip(clip);
    source->Play();
  }
}

}  // namespace com::Orblin::Verdanta::Core
