/*
 * Runs the Study stage as one coroutine: the word is voiced and the start panel fades, a press
 * sends the ball along the row, and a second press starts the windmill and scatters the letters.
 * OnStart fills the texts and builds the row beforehand, because Gameplay depends on both.
 * wordLetters and letterNames share one index per character, and randomizedLetters and homes_
 * share one per scattered letter, so each pair must grow in step. After the scatter,
 * LetterDragedRight counts the returned letters and starts QuiteStudy, with quitting_ keeping the
 * ending from starting twice.
 */
#include "game/study/StudyManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/hints/IdleHintWatcher.h"
#include "game/hints/SwipeHintImage.h"
#include "game/localization/LocalizationManager.h"
#include "game/study/BallJumpOnLetters.h"
#include "game/study/DragableStudyObject.h"
#include "game/study/LetterNameHolder.h"
#include "game/study/ScatterPlaces.h"
#include "game/study/StudyPlacement.h"
#include "game/study/WindMillHolder.h"

namespace com::Orblin::Verdanta::Study {
namespace {

using Core::GameController;
using Varnox::Localization::LocalizationManager;

// Glyphs, words, pictures and voices are requested in this language whatever the interface uses;
// names and meanings use CurrentLocalizedLang.
constexpr const char* kCoptic = "COP";
constexpr double kBeforeWordVoice = 0.35;
constexpr double kWordVoiceToFade = 1.75;
// FadeStartPanel lowers the alpha by 2 per second, the inverse of this half second, so the two
// must change together.
constexpr float kFadeSeconds = 0.5f;
constexpr double kAfterFade = 0.5;
constexpr double kHopPerLetter = 1.25;
constexpr double kScatterSeconds = 2.75;
constexpr float kFlightSeconds = 0.75f;
constexpr int64_t kCompleteBuzz = 50;
constexpr double kCelebrateSeconds = 3.5;
constexpr int kCueBlinks = 3;

// A label left unset is skipped, so callers need no check of their own.
void Show(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* found = label.get()) found->SetText(text);
}

// Content names a picture by its file; the sprite library finds it by that name. A word
// without a picture shows none rather than a blank square.
void ShowPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
  if (engine::Image* found = image.get()) {
    found->sprite = engine::SpriteAsset::Named(picture);
    found->SetColor(picture.empty() ? engine::Color::Clear() : engine::Color::White());
  }
}

// The search resumes where the last match was cut, so adjacent repeats go too: "Small Small A"
// becomes "A". An empty `part` would match forever; callers must pass some text.
void RemoveEvery(std::string& text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

void StudyManager::OnCreate() {
  // A second manager reports itself and leaves the first one as the shared instance.
  if (instance && instance.get() != this) {
    engine::Log::Error("Study singletone error");
    return;
  }
  instance = this;
}

void StudyManager::OnEnable() {
  GameController::OnGamePause.Add(this, &StudyManager::GameController_OnGamePause);
  LocalizationManager::OnLocalizaionChanged.Add(this, &StudyManager::OnLanguageChanged);
  // Changes made while this is disabled are not heard, so the language is read afresh on every
  // enable.
  if (LocalizationManager* localization = LocalizationManager::Instance.get())
    CurrentLocalizedLang = localization->GetLocal();
}

void StudyManager::OnDisable() {
  GameController::OnGamePause.Remove(this, &StudyManager::GameController_OnGamePause);
  LocalizationManager::OnLocalizaionChanged.Remove(this, &StudyManager::OnLanguageChanged);
}

// Opened alone (no game controller) the authored view stays as it is and no row is built.
void StudyManager::OnStart() {
  if (GameController::Instance) {
    // ShowContent sets `word`, which BuildLetterRow then splits into slots, so the order matters.
    ShowContent();
    BuildLetterRow();
  }
  // Started last because its first step counts the letters in the finished row.
  StartSequence(Gameplay());
}

void StudyManager::ShowContent() {
  const GameController& controller = *GameController::Instance;
  if (const Core::CopticLetter* letter = controller.GetLevelLetter()) {
    copticLetter = *letter;
  } else {
    engine::Log::Info("StudyManager: the level \"" + controller.currentKeyCopticLevel.value_or("") +
                      "\" has no letter in the content; the letter stays blank");
  }
  // Letter and word are looked up separately, so a level lacking one still shows the other.
  if (const Core::CopticWord* levelWord = controller.GetLevelWord()) copticWord = *levelWord;
  if (copticLetter) {
    Show(letterText, copticLetter->GetLocalizedText(kCoptic));
    Show(letterNameText, RemoveSmallCapital(copticLetter->GetLocalizedText(CurrentLocalizedLang)));
  }
  if (!copticWord) return;
  word = copticWord->GetLocalizedText(kCoptic);
  Show(wordText, word);
  Show(startCopticNameText, word);
  const std::string& meaning = copticWord->GetLocalizedText(CurrentLocalizedLang);
  Show(wordMeaningText, meaning);
  Show(startLocalizedNameText, meaning);
  const std::string& picture = copticWord->GetLocalizedSprite(kCoptic);
  ShowPicture(startImageWord, picture);
  ShowPicture(wordImage, picture);
}

// One holder per character. A character that is no letter keeps its place in the row with its
// own glyph and no name, and is never scattered, so the word still reads whole.
void StudyManager::BuildLetterRow() {
  const GameController& controller = *GameController::Instance;
  // Whatever stands under the holder, such as sample slots, gives way to the real row.
  if (engine::RectTransform* holder = bottomHolder.get()) {
    for (engine::Transform* child : holder->transform().children())
      world().Destroy(child->object());
  }
  wordLetters.clear();
  letterNames.clear();
  // Splitting by UTF-8 character matters because a Coptic letter takes several bytes; splitting by
  // byte would give broken glyphs and too many slots.
  const std::vector<std::string> characters = engine::Utf8::Split(word);
  for (size_t i = 0; i < characters.size(); ++i) {
    // Two steps can fail, finding a key for the character and finding a letter for the key; either
    // failure leaves `letter` null.
    const std::string key = controller.GetCopticLetterKey(characters[i]).value_or("");
    const Core::CopticLetter* letter =
        key.empty() ? nullptr : controller.GetCopricLetterFromKEy(key);
    if (!letter)
      engine::Log::Info("StudyManager: character " + std::to_string(i + 1) + " (\"" +
                        characters[i] + "\") of the word \"" + word +
                        "\" is no letter of the content; its slot stays in place");
    // An empty key marks a character that is no letter. LettersToPlace and ScatterLetters both
    // test for it.
    wordLetters.push_back(letter ? key : std::string());
    if (!letterNameValuePrefab || !bottomHolder) continue;
    engine::Object& copy = world().Instantiate(*letterNameValuePrefab, &bottomHolder->transform());
    copy.SetActive(true);
    LetterNameHolder* slot = copy.GetComponent<LetterNameHolder>();
    // Stored even when the copy has no LetterNameHolder, so that index i still means the same
    // character in wordLetters and letterNames.
    letterNames.emplace_back(slot);
    if (!slot) continue;
    slot->SetLetterText(letter ? letter->GetLocalizedText(kCoptic) : characters[i]);
    Show(slot->letterNameText, LetterName(wordLetters.back()));
  }
}

// An empty or unknown key gives an empty name, which also clears the label of a slot that is no
// letter.
std::string StudyManager::LetterName(const std::string& key) const {
  const GameController* controller = GameController::Instance.get();
  const Core::CopticLetter* letter =
      controller && !key.empty() ? controller->GetCopricLetterFromKEy(key) : nullptr;
  return letter ? RemoveSmallCapital(letter->GetLocalizedText(CurrentLocalizedLang)) : "";
}

// This is the number of returns that completes the stage. A row of five slots, one of them holding
// a hyphen unknown to the content, gives 4. It uses the same test as ScatterLetters; if the two
// differed, the stage could wait for a letter that was never scattered.
int StudyManager::LettersToPlace() const {
  int count = 0;
  for (size_t i = 0; i < letterNames.size() && i < wordLetters.size(); ++i) {
    if (letterNames[i] && !wordLetters[i].empty()) ++count;
  }
  return count;
}

// --- The stage ---------------------------------------------------------------------------------

engine::Sequence StudyManager::Gameplay() {
  // With nothing to drag, LetterDragedRight would never be reached to end the stage, so the ending
  // is run from here.
  if (LettersToPlace() == 0) {
    // Nothing to drag back: an empty word, or the scene opened without a level.
    engine::Log::Info("StudyManager: no letter to scatter; the stage completes at once");
    quitting_ = true;
    co_await QuiteStudy();
    co_return;
  }
  // The waits and the fade add up to about 3.1 seconds (0.35 + 1.75 + 0.5 + 0.5) before the first
  // press is listened for.
  co_await engine::WaitSeconds(kBeforeWordVoice);
  OnPlayWordSound();
  co_await engine::WaitSeconds(kWordVoiceToFade);
  co_await FadeStartPanel();
  co_await engine::WaitSeconds(kAfterFade);
  co_await WaitForNewPress(FirstSlot());
  co_await MakeBallJump();
  if (WindMillHolder* windMill = windMillHolder.get()) windMill->object().SetActive(true);
  // The windmill waits off the screen: the cue is on the row it will blow apart.
  co_await WaitForNewPress(FirstSlot());
  if (WindMillHolder* windMill = windMillHolder.get()) windMill->MoveOnLetters();
  co_await ScatterLetters();
  // Hints for dragging start only after the last letter has been sent off. The callback holds a
  // Ref and not a bare pointer, since the watcher may call it after this manager is gone.
  IdleHintWatcher::WatchFor([manager = engine::Ref<StudyManager>(this)](SwipeHintImage& hand) {
    if (manager) manager->ShowLetterGoingHome(hand);
  });
}

engine::Sequence StudyManager::FadeStartPanel() {
  float elapsed = 0;
  while (elapsed < kFadeSeconds) {
    elapsed += static_cast<float>(world().clock().deltaTime());
    // At 0.25 s the alpha is 0.5. The last frame usually overshoots, say to 0.51 s, which would
    // give -0.02 without the clamp.
    if (engine::CanvasGroup* group = startCanvasGroup.get())
      group->SetAlpha(std::clamp(1 - 2 * elapsed, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // Switched off and not merely transparent, so the faded panel no longer takes part in the scene.
  if (engine::CanvasGroup* group = startCanvasGroup.get()) group->object().SetActive(false);
}

// Only a press that begins while waiting counts, and none while the game is paused.
engine::Sequence StudyManager::WaitForNewPress(engine::Ref<engine::RectTransform> cue) {
  IdleHintWatcher::WatchFor([cue](SwipeHintImage& hand) {
    if (cue) hand.ChangeHandPos(*cue, kCueBlinks);
  });
  const engine::Input& input = world().Service<engine::Input>();
  // Waiting a frame before the first test keeps the press that ended an earlier wait from also
  // ending this one; otherwise one tap could start both the ball and the windmill.
  do {
    co_await engine::NextFrame();
  } while (!input.pointerDown() || paused);
  // Takes the cue away once the press has come, before the next step begins.
  IdleHintWatcher::StopWatching();
}

// The ball sets off from the first slot's glyph.
engine::RectTransform* StudyManager::FirstSlot() const {
  engine::RectTransform* row = bottomHolder.get();
  if (!row) return nullptr;
  for (engine::Transform* holder : row->transform().children()) {
    // BuildLetterRow may have destroyed children that are still listed here; they must not pass
    // for the first slot.
    if (!holder->object().alive()) continue;
    // The second child is the box around the glyph; a holder without one is pointed at as a whole.
    engine::Transform* glyph = holder->GetChild(1);
    return (glyph ? glyph : holder)->object().GetComponent<engine::RectTransform>();
  }
  return nullptr;
}

void StudyManager::ShowLetterGoingHome(SwipeHintImage& hand) const {
  // Letters are scattered from the end of the word, so walking the list backwards offers the
  // earliest letter in the word that can still be dragged. For a word of three, index 2 is its
  // first letter.
  for (size_t i = randomizedLetters.size(); i-- > 0;) {
    engine::Object* letter = randomizedLetters[i].get();
    const auto* drag = letter ? letter->GetComponent<DragableStudyObject>() : nullptr;
    // A letter that cannot be dragged at the moment is passed over, as is one whose home is
    // missing; if none is left, the hand is not moved.
    if (!drag || !drag->canDrag || i >= homes_.size() || !homes_[i]) continue;
    hand.SwipeFromToTransform(&letter->transform(), homes_[i]);
    return;
  }
}

engine::Sequence StudyManager::MakeBallJump() {
  // With the layout off, hiding glyphs or changing the row later does not make it rearrange the
  // slots.
  if (engine::HorizontalLayoutGroup* layout = horizontalLayoutGroup.get())
    layout->SetEnabled(false);
  std::vector<engine::Ref<engine::Transform>> points;
  int holders = 0;
  if (engine::RectTransform* row = bottomHolder.get()) {
    for (engine::Transform* holder : row->transform().children()) {
      if (!holder->object().alive()) continue;
      ++holders;
      engine::Transform* box = holder->GetChild(1);
      // A slot without a glyph still adds an empty point, so the list keeps one entry per holder.
      points.emplace_back(box ? box->GetChild(0) : nullptr);
    }
  }
  if (BallJumpOnLetters* ball = ballJumpOnLetters.get()) {
    ball->object().SetActive(true);
    ball->JumpOnLetters(points);
  }
  // The wait is worked out from the holder count and not reported by the ball: four holders take 5
  // seconds. A change to the ball's hop time needs a matching kHopPerLetter.
  co_await engine::WaitSeconds(holders * kHopPerLetter);
}

// Last letter first, one every 2.75 / n seconds.
engine::Sequence StudyManager::ScatterLetters() {
  const int count = static_cast<int>(letterNames.size());
  // Chosen once, before any glyph leaves, so that all letters share one set of places that do not
  // overlap.
  const std::vector<engine::Vec2> places = LandingPlaces();
  size_t next = 0;
  for (int i = count - 1; i >= 0; --i) {
    if (!letterNames[i] || wordLetters[i].empty()) continue;
    // When the places run out, or no area is authored, the remaining letters fall back to the
    // random bands.
    Scatter(i, next < places.size() ? places[next++] : GetRandomPosInSize());
    // The divisor counts all slots, but a skipped one takes no wait. Five slots give 0.55 s a
    // letter; if one of them is no letter, the scatter lasts 2.2 s.
    co_await engine::WaitSeconds(kScatterSeconds / count);
  }
}

// Places in `mainCanvas` units. The design's ranges let letters of a long word fall on one
// another; with an area authored, the free room is packed instead.
std::vector<engine::Vec2> StudyManager::LandingPlaces() {
  std::vector<engine::Vec2> places;
  auto* letters = mainCanvas ? mainCanvas->object().GetComponent<engine::RectTransform>() : nullptr;
  // An empty list is a valid answer and sends every letter to the fallback.
  if (!scatterArea || !letters) return places;
  std::vector<engine::Rect> keepClear;
  for (const auto& rect : scatterKeepClear) {
    if (rect) keepClear.push_back(rect->WorldRect());
  }
  // Every button of the stage, whoever placed it (the hint button comes with its panel).
  for (engine::Button* button : world().FindObjectsOfType<engine::Button>()) {
    auto* rect = button->GetComponent<engine::RectTransform>();
    // Buttons are searched for across the whole world, so those of other scenes have to be
    // dropped; their rectangles would block room for no reason.
    if (rect && &button->object().scene() == &object().scene())
      keepClear.push_back(rect->WorldRect());
  }
  // Slots are kept clear too, so that no letter lands on the row it has to be dragged back to.
  for (const auto& slot : letterNames) {
    if (auto* rect = slot ? slot->GetComponent<engine::RectTransform>() : nullptr)
      keepClear.push_back(rect->WorldRect());
  }
  const ScatterPlaces room(scatterArea->WorldRect(), keepClear, letterRadius);
  const int wanted = LettersToPlace();
  places = room.Pick(wanted, engine::Random::Shared());
  if (static_cast<int>(places.size()) < wanted)
    engine::Log::Info("StudyManager: room for " + std::to_string(places.size()) + " of the " +
                      std::to_string(wanted) + " letters of \"" + word +
                      "\"; the others land where they may");
  // The packing is done in world coordinates, while the flight tween takes a position on the
  // canvas. With the canvas at (100, 50), a place at (400, 300) becomes (300, 250).
  const engine::Vec2 origin = letters->WorldRect().position();
  for (engine::Vec2& place : places) place = place - origin;
  return places;
}

// The caller guarantees that letterNames[index] is present. Without a template, canvas or glyph
// nothing is changed, and the glyph stays visible in its slot.
void StudyManager::Scatter(int index, engine::Vec2 place) {
  LetterNameHolder& holder = *letterNames[index];
  engine::TextLabel* glyph = holder.letterText.get();
  if (!dragableUIObject || !mainCanvas || !glyph) return;
  engine::Object& copy = world().Instantiate(*dragableUIObject, mainCanvas.get());
  copy.SetActive(true);
  // Only the flying copy is seen from here on; the glyph object remains, as its position and text
  // are still read below.
  glyph->object().SetActive(false);
  randomizedLetters.emplace_back(copy);
  // The glyph's parent serves as home for the hint because it stays active while the glyph is
  // hidden.
  homes_.emplace_back(glyph->transform().parent());
  DragableStudyObject* letter = copy.GetComponent<DragableStudyObject>();
  if (!letter) return;
  // The slot's position is handed over before the flight starts; it is where the letter must later
  // snap in.
  letter->SetStartPos(WorldPosition(glyph->transform()));
  letter->SetText(glyph->text);
  letter->letterKey = wordLetters[index];
  auto& tweens = world().Service<engine::TweenSystem>();
  if (letter->myRect) engine::UiTweens::AnchorPos(tweens, *letter->myRect, place, kFlightSeconds);
  // The upper bound is excluded, so the turn is a whole number of degrees from 180 to 359 and no
  // letter ends upright.
  const int angle = engine::Random::Shared().Range(180, 360);
  tweens.Rotate(copy.transform(), {0, 0, static_cast<float>(angle)}, kFlightSeconds);
}

// About 60 % of the letters land on the right, 40 % on the left, in `mainCanvas` units.
engine::Vec2 StudyManager::GetRandomPosInSize() {
  engine::Random& random = engine::Random::Shared();
  const float v = random.Value();
  // A draw of 0.7 gives an x from 1000 to 1049, and a draw of 0.3 one from 95 to 149. These are
  // fixed canvas units and do not adapt to scatterArea or to letters already placed.
  const int x = v > 0.6f ? random.Range(1000, 1050) : random.Range(95, 150);
  const int y = random.Range(125, 550);
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Must be called once per letter put back, since it only counts and does not check which letter it
// was. The ending starts at the last one, whose confetti still plays.
void StudyManager::LetterDragedRight() {
  ++collectedLetters;
  if (collectedLetters >= LettersToPlace() && !quitting_) {
    quitting_ = true;
    StartSequence(QuiteStudy());
  }
  for (const auto& particles : ConfitesprayParticles) {
    if (particles) particles->Play();
  }
}

// The caller sets quitting_ before starting this. Without a game controller the celebration still
// runs and the stage simply stays open.
engine::Sequence StudyManager::QuiteStudy() {
  IdleHintWatcher::StopWatching();
  if (engine::ParticleSystem* shower = confitteShower.get()) shower->Play();
  Vibration::Vibrate(kCompleteBuzz);
  co_await engine::WaitSeconds(kCelebrateSeconds);
  if (GameController* controller = GameController::Instance.get()) controller->QuitStudyGame(true);
}

// --- Sounds, particles, texts ------------------------------------------------------------------

// An empty clip is no sound at all: it never cuts the voice that is playing.
void StudyManager::PlayClip(const engine::AudioClipRef& clip) {
  engine::AudioSource* source = audioSource.get();
  if (!source || clip.empty()) return;
  source->SetClip(clip);
  source->Play();
}

void StudyManager::PlayClipFromKey(const std::string& key) {
  if (GameController* controller = GameController::Instance.get())
    PlayClip(controller->GetCopticAudioFromKey(key));
}

void StudyManager::PlayClipInWordIndex(int index) {
  // Indexes count characters of the word, not scattered letters; one outside the row is ignored.
  if (index >= 0 && index < static_cast<int>(wordLetters.size()))
    PlayClipFromKey(wordLetters[index]);
}

void StudyManager::OnPlayLetterSound() {
  if (copticLetter) PlayClip({copticLetter->GetLocalizedAudio(kCoptic)});
}

void StudyManager::OnPlayWordSound() {
  if (copticWord) PlayClip({copticWord->GetLocalizedAudio(kCoptic)});
}

void StudyManager::PlayStarPaticlesAt(const engine::Vec3& position) {
  engine::ParticleSystem* stars = starParticles.get();
  if (!stars) return;
  // Moved before playing, so the burst begins at the letter and not at its previous spot.
  PlaceAt(stars->transform(), position);
  stars->Play();
}

// Strips the case word from a letter's name for display: "Small Alpha" becomes "Alpha". The match
// is literal and case-sensitive, only one of the two words is removed, and a name with neither
// comes back unchanged.
std::string StudyManager::RemoveSmallCapital(const std::string& value) {
  std::string result = value;
  if (value.find("Captial") != std::string::npos)
    RemoveEvery(result, "Captial ");
  else if (value.find("Small") != std::string::npos)
    RemoveEvery(result, "Small ");
  return result;
}

void StudyManager::GameController_OnGamePause(bool pause) {
  // WaitForNewPress reads this to discard presses made during a pause.
  paused = pause;
}

// Names and meanings follow the language at once; the start panel has gone by then.
void StudyManager::OnLanguageChanged(const std::string& value) {
  // Stored first because LetterName reads it for every slot below.
  CurrentLocalizedLang = value;
  if (copticLetter)
    Show(letterNameText, RemoveSmallCapital(copticLetter->GetLocalizedText(CurrentLocalizedLang)));
  if (copticWord) Show(wordMeaningText, copticWord->GetLocalizedText(CurrentLocalizedLang));
  // Slots that are no letter get an empty name again, and the Coptic glyphs are left alone because
  // they do not depend on the language.
  for (size_t i = 0; i < letterNames.size() && i < wordLetters.size(); ++i) {
    if (letterNames[i]) Show(letterNames[i]->letterNameText, LetterName(wordLetters[i]));
  }
}

}  // namespace com::Orblin::Verdanta::Study
