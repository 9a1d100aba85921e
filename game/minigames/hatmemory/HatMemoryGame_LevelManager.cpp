/*
 * Runs a hat game in which the letters of a word are found one by one. OnStart takes the word,
 * places the first letter model and starts the shuffle sequence, which opens picking when it ends.
 * A tap closes picking and goes to the hat; OnLevelAction then takes the result and starts the
 * next letter, a retry or the win. `canPress` keeps these phases apart, and `currentWordIndex`
 * moves on only after a right pick.
 */
#include "game/minigames/hatmemory/HatMemoryGame_LevelManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/core/Utf8.h"
#include "game/core/Vibration.h"
#include "game/kit/CameraShake.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/hatmemory/HatObject.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using Core::GameController;

// Hats farther away than this along the tap ray are not hit.
constexpr float kTapRayLength = 10;
// The two hats of a swap pass this far in front of and behind each other.
constexpr float kPassingOffset = 0.12f;
constexpr float kLetterScale = 0.09f;
// Seconds between the hat's win trigger and the win sound.
constexpr double kWinHold = 1;
// Seconds the win sound gets before the mini-game is quit.
constexpr double kWinSoundHold = 1.5;
constexpr int64_t kRightPickVibration = 85;
constexpr int64_t kWrongPickVibration = 300;
// Each completed game reports this many stars, whatever the number of wrong picks.
constexpr int kStars = 3;

}  // namespace

void HatMemoryGame_LevelManager::OnCreate() {
  // The first manager stays; a later one destroys its own object and leaves `instance` as it is.
  if (instance && instance.get() != this) {
    world().Destroy(object());
    return;
  }
  instance = this;
}

void HatMemoryGame_LevelManager::OnEnable() {
  GameController::OnGamePause.Add(this, &HatMemoryGame_LevelManager::GameController_OnGamePause);
}

void HatMemoryGame_LevelManager::OnDisable() {
  GameController::OnGamePause.Remove(this, &HatMemoryGame_LevelManager::GameController_OnGamePause);
  // Once unsubscribed, this object would miss the resume, and the clock would stay stopped at
  // scale 0.
  if (paused) world().clock().SetTimeScale(1);
}

void HatMemoryGame_LevelManager::OnStart() {
  // The word must come first: GetTransformPrefab reads the `keys` filled here.
  if (!TakeLevelWord()) return;
  giftLetter = GetTransformPrefab();
  StartLevelPlaying();
}

bool HatMemoryGame_LevelManager::TakeLevelWord() {
  GameController* controller = GameController::Instance.get();
  const Core::CopticWord* word = controller ? controller->GetLevelWord() : nullptr;
  if (!word) {
    engine::Log::Info(object().Path() + (controller ? ": the game controller has no level word"
                                                    : ": no game controller, so no word to play"));
    return false;
  }
  copticWord = *word;
  const std::string& text = copticWord.GetLocalizedText("COP");
  if (WordProgressManager* display = WordProgressManager::instance.get()) display->Init(text);
  // A character without a letter gets no turn, as it gets no slot in the word display.
  keys.clear();
  for (const std::string& character : Core::Utf8::Split(text)) {
    if (auto key = controller->GetCopticLetterKey(character)) {
      keys.push_back(*key);
    } else {
      engine::Log::Error(object().Path() + ": the word \"" + text + "\" has '" + character +
                         "', which is no letter of the content; it is skipped");
    }
  }
  // Counts the playable letters, not the characters: a word of four characters with one unknown
  // gives three turns.
  targetCount = static_cast<int>(keys.size());
  if (keys.empty()) {
    // Nothing to find: the level goes on rather than leaving the child before an empty table.
    engine::Log::Error(object().Path() + ": the word \"" + text +
                       "\" has no letters to play; the game ends completed");
    controller->QuitMiniGame(true, kStars);
    return false;
  }
  return true;
}

// Builds the model for the current letter under the spawn point. `currentWordIndex` must be below
// `targetCount`, or `at` throws. The model stays in the world until GetAnotherLetter destroys it.
engine::Transform* HatMemoryGame_LevelManager::GetTransformPrefab() {
  const std::string& key = keys.at(static_cast<size_t>(currentWordIndex));
  const auto found = letters.find(key);
  engine::Object* model = nullptr;
  if (found != letters.end() && found->second.letterModel) {
    model = &world().Instantiate(*found->second.letterModel, spawnPos.get());
    model->SetActive(true);
  } else {
    // The turn still plays, with nothing under the hat, so the word can be finished.
    engine::Log::Error(object().Path() + ": HatMemoryGame_LevelManager.letters has no model for '" +
                       key + "'");
    model = &world().CreateObject(key, spawnPos.get());
  }
  // OnLevelAction reads this name back to tell the word display which letter was collected.
  model->SetName(key);
  model->transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
  // The half turn is set on the spawn point, not added, so placing further letters does not turn
  // it back.
  if (spawnPos) spawnPos->SetLocalEulerAngles({0, 180, 0});
  return &model->transform();
}

void HatMemoryGame_LevelManager::StartLevelPlaying() {
  if (!mainCam) mainCam = engine::Camera::Main(world());
  ChuffleHats();
  // Both waits must be set before the sequence starts, as it takes its pauses from them.
  firstWait = firstWaitTime;
  shuffleWait = shuffleWaitTime;
  StartSequence(StartHatChuffling());
  if (WordProgressManager* display = WordProgressManager::instance.get())
    display->HealthActiveState(true);
}

// Swaps each hat's position with that of a randomly drawn one. The list itself keeps its order, so
// index 0 is still the hat that StartHatChuffling opens.
void HatMemoryGame_LevelManager::ChuffleHats() {
  const int count = static_cast<int>(hatObjects.size());
  for (int i = 0; i < count; ++i) {
    const int r = engine::Random::Shared().Range(0, count);
    if (!hatObjects[i] || !hatObjects[r]) continue;
    engine::Transform& first = hatObjects[i]->transform();
    engine::Transform& second = hatObjects[r]->transform();
    const engine::Vec3 position = first.position();
    first.SetPosition(second.position());
    second.SetPosition(position);
  }
}

// One round: show, hide, shuffle, then allow a pick. With `firstWait` at 1, hat 0 opens after 1
// second, closes after 2, and the swaps begin after 3.
engine::Sequence HatMemoryGame_LevelManager::StartHatChuffling() {
  canPress = false;
  co_await engine::WaitSeconds(firstWait);
  if (!hatObjects.empty() && hatObjects[0]) hatObjects[0]->Trigger("Open");
  co_await engine::WaitSeconds(firstWait);
  if (!hatObjects.empty() && hatObjects[0]) hatObjects[0]->Trigger("Close");
  co_await engine::WaitSeconds(firstWait);
  const int count = static_cast<int>(hatObjects.size());
  for (int loop = 0; loop < numberOfLoops && count > 0; ++loop) {
    const int a = engine::Random::Shared().Range(0, count);
    int b = engine::Random::Shared().Range(0, count);
    // Makes the pair differ by taking the next index, wrapping round: with three hats, 2 and 2
    // become 2 and 0. A single hat is paired with itself and ends where it was.
    if (b == a) b = (b + 1) % count;
    co_await SwapHats(a, b);
    co_await engine::WaitSeconds(shuffleWait);
  }
  // Set only after the last swap and its pause, so no hat can be picked while it moves.
  canPress = true;
}

// Exchanges two hats in two halves, each hat passing the centre on its own side. For hats at x =
// -1 and x = 1, the midpoints lie at x = 0, 0.12 to either side along the forward axis.
engine::Sequence HatMemoryGame_LevelManager::SwapHats(int a, int b) {
  if (!hatObjects[a] || !hatObjects[b]) co_return;
  // These references are held across frames, so neither hat may be destroyed during the swap.
  engine::Transform& hatA = hatObjects[a]->transform();
  engine::Transform& hatB = hatObjects[b]->transform();
  const engine::Vec3 pos1 = hatA.position();
  const engine::Vec3 pos2 = hatB.position();
  const engine::Vec3 centre = (pos1 + pos2) / 2;
  const engine::Vec3 mid1 = centre - engine::Vec3::Forward() * kPassingOffset;
  const engine::Vec3 mid2 = centre + engine::Vec3::Forward() * kPassingOffset;
  co_await MoveHalfSwap(hatA, pos1, mid1, hatB, pos2, mid2);
  co_await MoveHalfSwap(hatA, mid1, pos2, hatB, mid2, pos1);
  // The last animated frame usually stops short of the target, so the exact places are set here;
  // otherwise small errors would add up over the swaps.
  hatA.SetPosition(pos2);
  hatB.SetPosition(pos1);
}

engine::Sequence HatMemoryGame_LevelManager::MoveHalfSwap(engine::Transform& hatA,
                                                          engine::Vec3 fromA, engine::Vec3 toA,
                                                          engine::Transform& hatB,
                                                          engine::Vec3 fromB, engine::Vec3 toB) {
  // With `chuffleTime` at 0.5 and frames of 0.2, the fractions are 0, 0.4 and 0.8; the next step,
  // 0.6, is past the end and leaves the loop.
  for (double t = 0; t <= chuffleTime; t += world().clock().deltaTime()) {
    const float fraction = static_cast<float>(t / chuffleTime);
    hatA.SetPosition(engine::Vec3::Slerp(fromA, toA, fraction));
    hatB.SetPosition(engine::Vec3::Slerp(fromB, toB, fraction));
    co_await engine::NextFrame();
  }
}

void HatMemoryGame_LevelManager::OnUpdate() {
  if (!canPress) return;
  HatObject* hat = TappedHat();
  if (!hat) return;
  // Closed before the hit is handled, so one round accepts one pick; the next shuffle opens it
  // again.
  canPress = false;
  // Remembered because the result sequences later close this hat or play its win trigger.
  hatChoosen = hat;
  hat->OnHit();
}

// Taps are read only while the game runs and only where no UI takes them: the pause button
// and the end panel sit over the table.
HatObject* HatMemoryGame_LevelManager::TappedHat() const {
  const engine::Input* input = world().FindService<engine::Input>();
  if (paused || !input || input->touchCount() == 0 || !mainCam) return nullptr;
  const engine::Vec2 screen = input->GetTouch(0).position;
  if (engine::UiSystem* ui = world().FindService<engine::UiSystem>(); ui && ui->Raycast(screen))
    return nullptr;
  engine::PhysicsWorld* physics = world().FindService<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  const engine::Ray ray = mainCam->ScreenPointToRay(screen);
  const auto hit = physics->Raycast(ray.origin, ray.direction, kTapRayLength,
                                    static_cast<uint32_t>(targetLayer));
  // The collider may sit on a child of the hat, so the parents are searched too; a hit on
  // something else gives null.
  return hit ? hit->collider->object().GetComponentInParent<HatObject>() : nullptr;
}

// Takes the outcome of a pick. A wrong one costs health and leaves the index alone, so the same
// letter is hidden again.
void HatMemoryGame_LevelManager::OnLevelAction(bool good) {
  if (good) {
    Vibration::Vibrate(kRightPickVibration);
    // Must run before GetAnotherLetter replaces the model whose name is read here.
    if (WordProgressManager* display = WordProgressManager::instance.get(); display && giftLetter)
      display->OnLetterCollected(giftLetter->object().name());
    ++currentWordIndex;
    // The index has already moved on: in a word of three letters, the third right pick makes it 3,
    // which is not below 3, so the win follows.
    StartSequence(currentWordIndex < targetCount ? GetAnotherLetter() : ChooseResult(true));
    return;
  }
  if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeItIEnumerator();
  Vibration::Vibrate(kWrongPickVibration);
  StartSequence(ChooseResult(false));
  if (WordProgressManager* display = WordProgressManager::instance.get();
      display && display->progress_HealthHolder)
    display->progress_HealthHolder->DecreaseHealth();
}

void HatMemoryGame_LevelManager::ThrowConfetti() const {
  if (confitterThrow) confitterThrow->Play();
  if (EmojiParticles_Manager* emoji = EmojiParticles_Manager::instance.get())
    emoji->PlayRandomGoodParticles();
}

void HatMemoryGame_LevelManager::TriggerChosenHat(const char* trigger) const {
  if (hatChoosen) hatChoosen->Trigger(trigger);
}

engine::Sequence HatMemoryGame_LevelManager::GetAnotherLetter() {
  ThrowConfetti();
  co_await engine::WaitSeconds(firstWait);
  TriggerChosenHat("Close");
  co_await engine::WaitSeconds(firstWait);
  // The hat has had `firstWait` to close by now, so the old letter is exchanged for the next one
  // under it.
  if (giftLetter) world().Destroy(giftLetter->object());
  giftLetter = GetTransformPrefab();
  StartSequence(StartHatChuffling());
}

// A win ends in WaitSecond without another shuffle, so picking stays closed. A miss closes the hat
// and shuffles again with the same model.
engine::Sequence HatMemoryGame_LevelManager::ChooseResult(bool good) {
  if (good) {
    ThrowConfetti();
    co_await engine::WaitSeconds(firstWait);
    if (winParticles) winParticles->Play();
    TriggerChosenHat("Win");
    co_await engine::WaitSeconds(kWinHold);
    StartSequence(WaitSecond());
    co_return;
  }
  if (EmojiParticles_Manager* emoji = EmojiParticles_Manager::instance.get())
    emoji->PlayRandomBadParticles();
  co_await engine::WaitSeconds(firstWait);
  TriggerChosenHat("Close");
  co_await engine::WaitSeconds(firstWait);
  StartSequence(StartHatChuffling());
}

engine::Sequence HatMemoryGame_LevelManager::WaitSecond() {
  if (winSound) winSound->Play();
  co_await engine::WaitSeconds(kWinSoundHold);
  if (GameController* controller = GameController::Instance.get())
    controller->QuitMiniGame(true, kStars);
}

void HatMemoryGame_LevelManager::GameController_OnGamePause(bool pasue) {
  // Kept besides the time scale because TappedHat refuses taps while it is set and OnDisable uses
  // it to decide whether to restore the clock.
  paused = pasue;
  world().clock().SetTimeScale(pasue ? 0 : 1);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
