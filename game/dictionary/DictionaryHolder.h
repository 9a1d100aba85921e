#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Object;
class TextLabel;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

class CopticLetter;
class LetterButton_Dictionary;

// The letter dictionary's panel: a grid of letter buttons and, for the chosen letter, its
// capital and small glyphs, its name in the interface language, up to two pronunciation notes
// and its Coptic voice.
class DictionaryHolder : public engine::Behaviour {
 public:
  static inline engine::Ref<DictionaryHolder> instance;

  // Authored.
  engine::Ref<engine::TextLabel> letterText;
  engine::Ref<engine::TextLabel> letterNameText;
  engine::Ref<engine::CanvasGroup> lettersHolderGroup;
  engine::Ref<engine::Object> firstPronuncation;
  engine::Ref<engine::Object> secondPronuncation;
  engine::Ref<engine::TextLabel> firstPronuncationText;
  engine::Ref<engine::TextLabel> secondPronuncationText;
  engine::Ref<engine::AudioSource> letterAudioSorce;
  engine::Color selectedColor{1.0f, 0.82f, 0.25f, 1};
  engine::Ref<Core::LetterButton_Dictionary> firstLetter;

  // Run time.
  std::string CurrentLocalizedLang = "EN";
  const CopticLetter* copticLetter = nullptr;
  engine::Ref<Core::LetterButton_Dictionary> LetterButton_Dictionary;
  bool firstTime = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void LetterButtonPressed(Core::LetterButton_Dictionary& value);
  void OnLanguageChanged(std::string value);
  void OnFirstPronunciationButtonPressed();
  void OnSecondPronunciationButtonPressed();
  void OnCloseButtonPressed();
  static std::string RemoveSmallCapital(std::string value);
  static std::string SwapCapital(std::string value);
  void PlayClip(const engine::AudioClipRef& clip);

 private:
  engine::Sequence Opening();
  void ShowName();
  void ShowNotes(const Core::LetterButton_Dictionary& value);
};

}  // namespace com::Orblin::Verdanta::Core
