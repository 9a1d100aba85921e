#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/CopticWord.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class DrawingLetters_Data;
class Progress_HealthHolder;

// The word display of a mini-game: one slot per letter of the level's word, dim until that
// letter is collected. Voices the word at the start and each letter as it is collected.
class WordProgressManager : public engine::Component {
 public:
  static inline engine::Ref<WordProgressManager> instance;

  // Template of one slot; the first child of its parent.
  engine::Ref<engine::RectTransform> wordHolder;
  float offset = 85;
  std::string word;
  // Letters still to collect, in word order, one entry per occurrence.
  std::vector<std::string> keys;
  // Character positions (from 1) of the collected letters, in collection order.
  std::vector<int> removed;
  // Optional source of the letter pictures; without it a slot shows the sprite named by its key.
  engine::Ref<DrawingLetters_Data> drawingLetters_Data;
  engine::Ref<Progress_HealthHolder> progress_HealthHolder;
  engine::Ref<engine::AudioSource> audioSource;
  com::Orblin::Verdanta::Core::CopticWord copticWord;

  void OnCreate() override;
  void OnStart() override;

  void Init(const std::string& wordtext);
  void OnLetterCollected(const std::string& letterTag);
  void HealthActiveState(bool state);
  void PlayClipWord();
  void PlayClipInWordIndex(const std::string& key);
  void PlayClip(const engine::AudioClipRef& clip);
  // The whole picture of the letter `name` from drawingLetters_Data, pivot in the middle.
  std::shared_ptr<engine::Sprite> GetSpriteFromArray(const std::string& name);
  void ExitToMain();

 private:
  struct Slot {
    std::string key;
    // Position of its character in `word`, from 0.
    int position = 0;
    engine::Ref<engine::Image> image;
    bool collected = false;
  };

  void MakeSlot(int index);

  // Slots are found by letter occurrence, so characters without a letter (spaces, marks) never
  // shift which slot lights up.
  std::vector<Slot> slots_;
};
