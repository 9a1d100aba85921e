/*
 * Runs a shell game, one letter of the word at a time. OnStart takes the word, makes the first
 * letter and starts a shuffle; canPress is false until that shuffle ends, and only then does
 * OnUpdate turn a tap into a pick. The tapped hat's result comes in through OnLevelAction, which
 * starts the sequence for the next letter, the win or another try. The next letter and the retry
 * both lead back into the shuffle, so canPress is set true in one place only.
 */
#include "game/minigames/hatmemory/HatMemoryGame_LevelManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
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
#include "game/core/Vibration.h"
#include "game/kit/CameraShake.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/hatmemory/HatObject.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using Core::GameController;

// A hat farther than this from the ray's origin cannot be tapped.
constexpr float kTapRayLength = 10;
// The two hats of a swap pass this far in front of and behind each other.
constexpr float kPassingOffset = 0.12f;
constexpr float kLetterScale = 0.09f;
constexpr double kWinHold = 1;
constexpr double kWinSoundHold = 1.5;
constexpr int64_t kRightPickVibration = 85;
constexpr int64_t kWrongPickVibration = 300;

}  // namespace

void HatMemoryGame_LevelManager::OnCreate() {
  if (!engine::ClaimSingleInstance(instance, *this)) return;
}

void HatMemoryGame_LevelManager::OnStart() {
  // Without a word canPress stays false, so OnUpdate never looks for a tap.
  if (!TakeLevelWord()) return;
  targetCount = static_cast<int>(keys.size());
  giftLetter = GetTransformPrefab();
  StartLevelPlaying();
}

// Makes the letter at currentWordIndex under spawnPos. The index must be below the number of keys,
// or at() throws; OnLevelAction checks it against targetCount before asking for another letter.
// The half turn of spawnPos is set, not added, so repeated calls leave it the same.
engine::Transform* HatMemoryGame_LevelManager::GetTransformPrefab() {
  engine::Object& model =
      MakeLetter(keys.at(static_cast<size_t>(currentWordIndex)), spawnPos.get());
  model.transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
  if (spawnPos) spawnPos->SetLocalEulerAngles({0, 180, 0});
  return &model.transform();
}

void HatMemoryGame_LevelManager::StartLevelPlaying() {
  if (!mainCam) mainCam = engine::Camera::Main(world());
  ChuffleHats();
  firstWait = firstWaitTime;
  shuffleWait = shuffleWaitTime;
  StartSequence(StartHatChuffling());
  if (WordProgressManager* display = WordProgressManager::instance.get())
    display->HealthActiveState(true);
}

// Only positions change hands; the order of hatObjects stays. Element 0 is therefore still the hat
// that shows the letter, wherever it now stands.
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

// Shows the letter under hat 0, then mixes the hats. With the default times this takes three waits
// of 0.6 s and five swaps of about 0.4 s, each followed by 0.15 s: some 4.5 s in which taps are
// ignored.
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
    // Equal picks move on to the next hat, wrapping at the end: with three hats, 2 and 2 become 2
    // and 0.
    if (b == a) b = (b + 1) % count;
    co_await SwapHats(a, b);
    co_await engine::WaitSeconds(shuffleWait);
  }
  canPress = true;
}

// Swaps two hats in two halves through points on either side of their centre. For hats at x -1 and
// 1, both pass x 0 halfway, one 0.12 behind the centre and the other 0.12 ahead along Forward, so
// they do not run through each other. The transforms are used across frames, so both hats must
// live until the swap ends.
engine::Sequence HatMemoryGame_LevelManager::SwapHats(int a, int b) {
  if (!hatObjects[a] || !hatObjects[b]) co_return;
  engine::Transform& hatA = hatObjects[a]->transform();
  engine::Transform& hatB = hatObjects[b]->transform();
  const engine::Vec3 pos1 = hatA.position();
  const engine::Vec3 pos2 = hatB.position();
  const engine::Vec3 centre = (pos1 + pos2) / 2;
  const engine::Vec3 mid1 = centre - engine::Vec3::Forward() * kPassingOffset;
  const engine::Vec3 mid2 = centre + engine::Vec3::Forward() * kPassingOffset;
  co_await MoveHalfSwap(hatA, pos1, mid1, hatB, pos2, mid2);
  co_await MoveHalfSwap(hatA, mid1, pos2, hatB, mid2, pos1);
  // The last step of a half usually falls short of its end: with 0.03 s frames and a 0.2 s half it
  // stops at 0.18 s, a fraction of 0.9. Setting the exact places keeps such gaps from adding up
  // over many swaps.
  hatA.SetPosition(pos2);
  hatB.SetPosition(pos1);
}

engine::Sequence HatMemoryGame_LevelManager::MoveHalfSwap(engine::Transform& hatA,
                                                          engine::Vec3 fromA, engine::Vec3 toA,
                                                          engine::Transform& hatB,
                                                          engine::Vec3 fromB, engine::Vec3 toB) {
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
  // Closed before the hit is reported, so one shuffle gives one pick. It opens again only at the
  // end of the next shuffle.
  canPress = false;
  // Stored before OnHit, because the sequences that follow the result close or celebrate this hat.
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
  // The collider may sit on a child of the hat, so the search goes up through the parents.
  return hit ? hit->collider->object().GetComponentInParent<HatObject>() : nullptr;
}

void HatMemoryGame_LevelManager::OnLevelAction(bool good) {
  if (good) {
    Vibration::Vibrate(kRightPickVibration);
    // The collected letter is reported while giftLetter still refers to it; GetAnotherLetter
    // destroys it later.
    if (WordProgressManager* display = WordProgressManager::instance.get(); display && giftLetter)
      display->OnLetterCollected(giftLetter->object().name());
    ++currentWordIndex;
    // For a word of three letters, the first two right picks bring the index to 1 and 2 and ask
    // for another letter; the third makes it 3 and goes on to Win().
    if (currentWordIndex < targetCount) {
      StartSequence(GetAnotherLetter());
    } else if (Win()) {
      StartSequence(ChooseResult(true));
    }
    return;
  }
  if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeItIEnumerator();
  Vibration::Vibrate(kWrongPickVibration);
  // The index and giftLetter are untouched by a wrong pick, so the retry hides the same letter
  // again.
  StartSequence(ChooseResult(false));
  LoseHealth();
}

void HatMemoryGame_LevelManager::ThrowConfetti() const {
  if (confitterThrow) confitterThrow->Play();
  EmojiParticles_Manager::Cheer();
}

void HatMemoryGame_LevelManager::TriggerChosenHat(const char* trigger) const {
  if (hatChoosen) hatChoosen->Trigger(trigger);
}

engine::Sequence HatMemoryGame_LevelManager::GetAnotherLetter() {
  ThrowConfetti();
  co_await engine::WaitSeconds(firstWait);
  TriggerChosenHat("Close");
  // Gives the hat time to close before the old letter is exchanged for the new one under spawnPos.
  co_await engine::WaitSeconds(firstWait);
  if (giftLetter) world().Destroy(giftLetter->object());
  giftLetter = GetTransformPrefab();
  StartSequence(StartHatChuffling());
}

engine::Sequence HatMemoryGame_LevelManager::ChooseResult(bool good) {
  if (good) {
    ThrowConfetti();
    co_await engine::WaitSeconds(firstWait);
    if (winParticles) winParticles->Play();
    TriggerChosenHat("Win");
    co_await engine::WaitSeconds(kWinHold);
    // The win path starts no new shuffle, so canPress stays false up to the exit.
    StartSequence(WaitSecond());
    co_return;
  }
  EmojiParticles_Manager::Frown();
  co_await engine::WaitSeconds(firstWait);
  TriggerChosenHat("Close");
  co_await engine::WaitSeconds(firstWait);
  StartSequence(StartHatChuffling());
}

engine::Sequence HatMemoryGame_LevelManager::WaitSecond() {
  if (winSound) winSound->Play();
  co_await engine::WaitSeconds(kWinSoundHold);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
