/*
 * Turns a word into a row of dim letter pictures, then brightens one picture and plays a sound for
 * each letter collected. Init fills keys and slots_ side by side, one entry per character the
 * controller knows; OnLetterCollected then uses up keys while slots_ keeps its entries and marks
 * them collected. Until Init has run, keys is empty and collected letters are ignored. Sounds go
 * through PlayClip, which needs the audio source that OnCreate looks up.
 */
#include "game/kit/WordProgressManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/kit/DrawingLetters_Data.h"
#include "game/kit/Progress_HealthHolder.h"

using com::Orblin::Verdanta::Core::GameController;
using engine::Utf8;

namespace {
constexpr float kDimAlpha = 0.6f;
}  // namespace

void WordProgressManager::OnCreate() {
  if (!engine::ClaimSingleInstance(instance, *this)) return;
  audioSource = GetComponent<engine::AudioSource>();
}

// The level's word is copied into copticWord before the clip is played, because PlayClipWord reads
// it from there. Without a controller nothing is played.
void WordProgressManager::OnStart() {
  GameController* controller = GameController::Instance.get();
  if (!controller) return;
  if (const auto* levelWord = controller->GetLevelWord()) copticWord = *levelWord;
  PlayClipWord();
}

void WordProgressManager::Init(const std::string& wordtext) {
  word = wordtext;
  keys.clear();
  removed.clear();
  slots_.clear();
  GameController* controller = GameController::Instance.get();
  int position = 0;
  for (const std::string& character : Utf8::Split(word)) {
    // Without a controller no character gets a key, so the word has no slots.
    if (auto key = controller ? controller->GetCopticLetterKey(character) : std::nullopt) {
      keys.push_back(*key);
      slots_.push_back(Slot{*key, position, {}, false});
    }
    // Advances for characters without a key too. If the space in "AB C" has no key, the slots hold
    // positions 0, 1 and 3, and collecting C adds 4 to removed.
    ++position;
  }
  for (size_t i = 0; i < slots_.size(); ++i) MakeSlot(static_cast<int>(i));
}

// Slots are spaced by their index in slots_, not by character position, so a skipped character
// leaves no gap. With offset 85, index 2 is placed 170 to the right of the holder's x.
void WordProgressManager::MakeSlot(int index) {
  if (!wordHolder) return;
  engine::Transform& holder = wordHolder->transform();
  engine::Object& copy = world().Instantiate(wordHolder->object(), &holder);
  copy.SetActive(true);
  if (auto* rect = copy.GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({offset * static_cast<float>(index) + holder.position().x, 0});
  if (auto* image = copy.GetComponent<engine::Image>()) {
    // With a data source set, a letter it has no texture for gets a null sprite; the sprite named
    // by the key is not tried.
    image->sprite = drawingLetters_Data ? engine::SpriteAsset(GetSpriteFromArray(slots_[index].key))
                                        : engine::SpriteAsset::Named(slots_[index].key);
    image->SetAlpha(kDimAlpha);
    slots_[index].image = image;
  }
  // The copy was created under the template and now becomes its sibling, so the template does not
  // gather slots as children.
  copy.transform().SetParent(holder.parent(), true);
}

// Takes one occurrence per call, leftmost first. With keys A, B, A the first A lights slot 0 and
// leaves B, A; the second lights slot 2; a third finds no key and returns without a sound.
void WordProgressManager::OnLetterCollected(const std::string& letterTag) {
  const auto key = std::find(keys.begin(), keys.end(), letterTag);
  if (key == keys.end()) return;
  const auto slot = std::find_if(slots_.begin(), slots_.end(),
                                 [&](const Slot& s) { return !s.collected && s.key == letterTag; });
  if (slot != slots_.end()) {
    slot->collected = true;
    removed.push_back(slot->position + 1);
    if (slot->image) slot->image->SetColor(engine::Color::White());
  }
  PlayClipInWordIndex(letterTag);
  // Erased last: letterTag may refer to an element of keys, and it must stay valid until the slot
  // is found and the sound is played.
  keys.erase(key);
}

void WordProgressManager::HealthActiveState(bool state) {
  if (progress_HealthHolder) progress_HealthHolder->object().SetActive(state);
}

void WordProgressManager::PlayClipWord() {
  PlayClip(engine::AudioClipRef{copticWord.GetLocalizedAudio("COP")});
}

void WordProgressManager::PlayClipInWordIndex(const std::string& key) {
  if (GameController* controller = GameController::Instance.get())
    PlayClip(controller->GetCopticAudioFromKey(key));
}

void WordProgressManager::PlayClip(const engine::AudioClipRef& clip) {
  if (!audioSource) return;
  audioSource->SetClip(clip);
  audioSource->Play();
}

std::shared_ptr<engine::Sprite> WordProgressManager::GetSpriteFromArray(const std::string& name) {
  if (!drawingLetters_Data) return nullptr;
  auto texture = drawingLetters_Data->FindTexture(name);
  return texture ? engine::Sprite::FromTexture(std::move(texture), name) : nullptr;
}

void WordProgressManager::ExitToMain() {
  if (GameController* controller = GameController::Instance.get())
    controller->QuitMiniGame(true, 3);
}
