/*
 * Turns a level's word into letter keys, makes the letter objects for them, strikes keys off as
 * they are collected and settles the result once. TakeLevelWord fetches the word and hands it to
 * TakeWord, which must run before anything that reads `copticWord` or `keys`. MakeLetter and
 * CollectKey then serve the play, and Win followed by QuitWon ends it. The flags for won, lost and
 * quit guard these endings, with the health counter as a second source of a loss.
 */
#include "game/kit/LetterGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/Utf8.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames {
namespace {

using Core::GameController;

// What a letter without a model shows instead: a plain ball, or a star for sprite games.
constexpr const char* kStandInMesh = "sphere";
constexpr const char* kStandInSprite = "star";
// The palette's violet, as the letter models have.
constexpr engine::Color kStandInColour{0x9B / 255.0f, 0x7B / 255.0f, 0xE0 / 255.0f, 1};

// Looked up afresh on each call through the word display; null when the display or its counter is
// absent, so callers check it.
Progress_HealthHolder* HealthCounter() {
  WordProgressManager* display = WordProgressManager::instance.get();
  return display ? display->progress_HealthHolder.get() : nullptr;
}

}  // namespace

void LetterGame::OnEnable() {
  GameController::OnGamePause.Add(this, &LetterGame::GameController_OnGamePause);
}

void LetterGame::OnDisable() {
  GameController::OnGamePause.Remove(this, &LetterGame::GameController_OnGamePause);
  // The listener is already gone here and would not hear the pause end, so the clock would stay at
  // 0 without this.
  if (paused) world().clock().SetTimeScale(1);
}

void LetterGame::GameController_OnGamePause(bool pause) {
  paused = pause;
  world().clock().SetTimeScale(pause ? 0 : 1);
}

bool LetterGame::lost() const {
  const Progress_HealthHolder* health = HealthCounter();
  // The counter is read on each call, so a loss it records blocks Win() without this object being
  // told.
  return lost_ || (health && health->loosed);
}

const Core::CopticDatabase* LetterGame::content() const {
  const GameController* controller = GameController::Instance.get();
  return controller ? &controller->copticDatabase : nullptr;
}

bool LetterGame::TakeLevelWord() {
  GameController* controller = GameController::Instance.get();
  const Core::CopticWord* word = controller ? controller->GetLevelWord() : nullptr;
  if (!word) {
    engine::Log::Info(object().Path() + (controller ? ": the game controller has no level word"
                                                    : ": no game controller, so no word to play"));
    return false;
  }
  // A word is found only through a controller, so the controller cannot be null here.
  return TakeWord(*word, controller->copticDatabase);
}

bool LetterGame::TakeWord(const Core::CopticWord& word, const Core::CopticDatabase& database) {
  // Stored first because wordText() reads `copticWord`; the other way round the previous word
  // would be split.
  copticWord = word;
  const std::string& text = wordText();
  // The display gets the whole text, including characters that are skipped below.
  if (WordProgressManager* display = WordProgressManager::instance.get()) display->Init(text);
  keys.clear();
  std::vector<std::string> skipped;
  // Split by character, since a Coptic letter takes several bytes in UTF-8. Repeated letters stay
  // repeated: a text whose characters have the keys a, b, a gives three entries, and the a must be
  // collected twice.
  for (const std::string& character : Core::Utf8::Split(text)) {
    if (auto key = database.GetKey(character)) {
      keys.push_back(*key);
    } else {
      skipped.push_back("'" + character + "'");
    }
  }
  if (!skipped.empty()) {
    std::string list = skipped.front();
    for (size_t i = 1; i < skipped.size(); ++i) list += ", " + skipped[i];
    engine::Log::Error(object().Path() + ": the word \"" + text + "\" has " + list +
                       ", which no letter of the content is; skipped");
  }
  if (!keys.empty()) return true;
  engine::Log::Error(object().Path() + ": the word \"" + text +
                     "\" has no letters to play; the game ends completed");
  // Win() has to come first, as QuitWon() does nothing until `won_` is set. After a loss both
  // calls do nothing.
  Win();
  QuitWon();
  return false;
}

const std::string& LetterGame::wordText() const {
  return copticWord.GetLocalizedText("COP");
}

// Searches the text, not `keys`, so the position stays the same while letters are collected, and
// characters without a key still count. If the second of three characters has no key, the third
// still gives 3.
int LetterGame::PositionInWord(const std::string& key) const {
  const Core::CopticDatabase* database = content();
  const std::vector<std::string> characters = Core::Utf8::Split(wordText());
  for (size_t i = 0; database && i < characters.size(); ++i)
    if (database->GetKey(characters[i]) == key) return static_cast<int>(i) + 1;
  return 0;
}

engine::Object& LetterGame::MakeLetter(const std::string& key, engine::Transform* parent) {
  const auto found = letters.find(key);
  // An entry that is listed but has an empty model is treated like a missing one.
  if (found == letters.end() || !found->second.letterModel) {
    engine::Log::Error(object().Path() + ": letters has no model for '" + key +
                       "'; a stand-in is shown");
    return MakeStandIn(key, parent);
  }
  engine::Object& letter = world().Instantiate(*found->second.letterModel, parent);
  // The copied template may be inactive, as those made by LetterSet are.
  letter.SetActive(true);
  letter.SetName(key);
  return letter;
}

// A copy of another letter's template keeps what the game needs to collect it (collider, tag,
// listeners); only its look changes.
engine::Object& LetterGame::MakeStandIn(const std::string& key, engine::Transform* parent) {
  // The map is sorted by key, so this is the first key in that order that has a model.
  const auto model = std::find_if(letters.begin(), letters.end(),
                                  [](const auto& entry) { return entry.second.letterModel; });
  engine::Object& letter = model != letters.end()
                               ? world().Instantiate(*model->second.letterModel, parent)
                               : world().CreateObject(key, parent);
  letter.SetActive(true);
  letter.SetName(key);
  // With no template to copy, the object starts bare and needs its tag and a way to be drawn.
  if (model == letters.end()) {
    letter.SetTag("collect");
    letter.AddComponent<engine::MeshFilter>();
    letter.AddComponent<engine::MeshRenderer>();
  }
  if (auto* filter = letter.GetComponent<engine::MeshFilter>()) {
    filter->mesh = engine::MeshAsset{kStandInMesh, nullptr};
    if (auto* renderer = letter.GetComponent<engine::MeshRenderer>())
      renderer->material().color = kStandInColour;
  }
  if (auto* sprite = letter.GetComponent<engine::SpriteRenderer>())
    sprite->sprite = engine::SpriteAsset::Named(kStandInSprite);
  return letter;
}

// Removes only the first match: with keys a, b, a, collecting a leaves b, a, then b, and a third a
// returns false. The tag is read again after the erase, so it must not refer to an element of
// `keys`. Whether an empty list means a win is left to the caller.
bool LetterGame::CollectKey(const std::string& letterTag) {
  const auto key = std::find(keys.begin(), keys.end(), letterTag);
  if (key == keys.end()) return false;
  keys.erase(key);
  if (WordProgressManager* display = WordProgressManager::instance.get())
    display->OnLetterCollected(letterTag);
  return true;
}

bool LetterGame::Win() {
  if (over()) return false;
  won_ = true;
  return true;
}

void LetterGame::QuitWon() {
  if (quit_ || !won_) return;
  // Set before the controller is called, so a call that comes back in here meanwhile returns at
  // once.
  quit_ = true;
  if (GameController* controller = GameController::Instance.get())
    controller->QuitMiniGame(true, kStars);
}

void LetterGame::LoseHealth() {
  if (over()) return;
  if (Progress_HealthHolder* health = HealthCounter()) health->DecreaseHealth();
}

bool LetterGame::Lose() {
  if (over()) return false;
  lost_ = true;
  return true;
}

}  // namespace com::Orblin::Verdanta::MiniGames
