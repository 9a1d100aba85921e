#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"
#include "game/core/CopticLetter.h"
#include "game/core/CopticWord.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Object;
class ParticleSystem;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine

class SwipeHintImage;

namespace com::Orblin::Verdanta::Study {

class BallJumpOnLetters;
class LetterNameHolder;
class WindMillHolder;

// The Study stage: shows the level's letter and word, voices every letter of the word while a
// ball hops over the row, then scatters the letters for the child to drag back. Ends, once
// every scattered letter is back in its slot, with GameController::QuitStudyGame(true).
class StudyManager : public engine::Behaviour {
 public:
  static inline engine::Ref<StudyManager> instance;

  // Authored.
  engine::Ref<engine::TextLabel> startCopticNameText;
  engine::Ref<engine::TextLabel> startLocalizedNameText;
  engine::Ref<engine::Image> startImageWord;
  engine::Ref<engine::Image> wordImage;
  engine::Ref<engine::CanvasGroup> startCanvasGroup;
  engine::Ref<engine::TextLabel> letterText;
  engine::Ref<engine::TextLabel> letterNameText;
  engine::Ref<engine::TextLabel> wordText;
  engine::Ref<engine::TextLabel> wordMeaningText;
  engine::Ref<engine::Object> letterNameValuePrefab;
  engine::Ref<engine::RectTransform> bottomHolder;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  engine::Ref<engine::Object> dragableUIObject;
  engine::Ref<engine::Transform> mainCanvas;
  engine::Ref<BallJumpOnLetters> ballJumpOnLetters;
  engine::Ref<WindMillHolder> windMillHolder;
  std::vector<engine::Ref<engine::ParticleSystem>> ConfitesprayParticles;
  engine::Ref<engine::ParticleSystem> confitteShower;
  engine::Ref<engine::ParticleSystem> starParticles;
  engine::Ref<engine::AudioSource> audioSource;
  // Where the scattered letters may land (the screen below the stage bar), what they must keep
  // clear of besides the row's slots (the cards and the buttons), and a letter's radius: the
  // visible tile's, however it is turned. Without an area they land in the design's ranges.
  engine::Ref<engine::RectTransform> scatterArea;
  std::vector<engine::Ref<engine::RectTransform>> scatterKeepClear;
  float letterRadius = 58;

  // Run time.
  std::vector<engine::Ref<LetterNameHolder>> letterNames;
  std::vector<engine::Ref<engine::Object>> randomizedLetters;
  int collectedLetters = 0;
  std::string word;
  // One letter key per character of `word`; empty for a character that is no letter.
  std::vector<std::string> wordLetters;
  std::optional<Core::CopticLetter> copticLetter;
  std::optional<Core::CopticWord> copticWord;
  bool paused = false;
  std::string CurrentLocalizedLang = "EN";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void PlayClip(const engine::AudioClipRef& clip);
  void PlayClipFromKey(const std::string& key);
  void PlayClipInWordIndex(int index);
  void OnPlayLetterSound();
  void OnPlayWordSound();
  void LetterDragedRight();
  void PlayStarPaticlesAt(const engine::Vec3& position);
  static std::string RemoveSmallCapital(const std::string& value);
  void GameController_OnGamePause(bool pause);
  void OnLanguageChanged(const std::string& value);

  engine::Sequence Gameplay();
  engine::Sequence QuiteStudy();
  engine::Vec2 GetRandomPosInSize();
  engine::Sequence MakeBallJump();

  // The letters that are scattered and must come back: the holders of real letters.
  int LettersToPlace() const;

 private:
  void ShowContent();
  void BuildLetterRow();
  void ShowLetterNames();
  std::string LetterName(const std::string& key) const;
  // Waits for a press; till then the hint hand blinks on `cue` after each quiet spell.
  engine::Sequence WaitForNewPress(engine::Ref<engine::RectTransform> cue);
  // The hint for the letters: the last one still out, dragged to its slot.
  void ShowLetterGoingHome(SwipeHintImage& hand) const;
  engine::RectTransform* FirstSlot() const;
  engine::Sequence FadeStartPanel();
  engine::Sequence ScatterLetters();
  // One landing place per letter to scatter, none covering another, a slot or a button.
  std::vector<engine::Vec2> LandingPlaces();
  void Scatter(int index, engine::Vec2 place);

  bool quitting_ = false;
  // The slot each of `randomizedLetters` goes back to.
  std::vector<engine::Ref<engine::Transform>> homes_;
};

}  // namespace com::Orblin::Verdanta::Study
