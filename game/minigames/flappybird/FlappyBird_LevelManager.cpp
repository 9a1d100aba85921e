/*
 * Runs a round of the flying game: it makes letter models for the tubes, counts the word's letters
 * as the bird collects them, takes a heart for a hit and ends in the win. OnStart copies the
 * word's keys for counting before it starts the bird and the ground; without a word neither is
 * started. Hits and letters are ignored while `isPlaying` is false.
 */
#include "game/minigames/flappybird/FlappyBird_LevelManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/flappybird/FlappyBirdMover.h"
#include "game/minigames/flappybird/Flappy_GroundMover.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

constexpr int64_t kLetterVibration = 25;
constexpr int64_t kObstacleVibration = 150;
constexpr double kWinHold = 1.75;

}  // namespace

void FlappyBird_LevelManager::OnCreate() {
  engine::ClaimSingleInstance(instance, *this);
}

void FlappyBird_LevelManager::OnStart() {
  if (!TakeLevelWord()) return;
  targetccount = static_cast<int>(keys.size());
  toCollect_ = keys;
  StartLevelPlaying();
}

void FlappyBird_LevelManager::StartLevelPlaying() {
  isPlaying = true;
  if (flappyBirdMover) flappyBirdMover->StartPlaying();
  if (groundMover) groundMover->StartPlaying();
  if (WordProgressManager* display = WordProgressManager::instance.get())
    display->HealthActiveState(true);
}

engine::Transform* FlappyBird_LevelManager::GetTransformPrefab() {
  // The empty check also guards the two remainders below against a division by zero. With 3 keys
  // the index runs 0, 1, 2, 0.
  if (keys.empty()) return nullptr;
  const std::string& key = keys[static_cast<size_t>(currentWordIndex) % keys.size()];
  // Made in this scene, so it goes with it; the tube takes it under its spawn point.
  engine::Object& letter = MakeLetter(key, &transform());
  currentWordIndex = (currentWordIndex + 1) % static_cast<int>(keys.size());
  return &letter.transform();
}

void FlappyBird_LevelManager::OnBadLevelAction() {
  if (!isPlaying) return;
  EmojiParticles_Manager::Frown();
  Vibration::Vibrate(kObstacleVibration);
  LoseHealth();
}

// `keys` keeps the whole word, so the tubes go on cycling it; what is still to collect is kept
// apart, one entry per occurrence.
void FlappyBird_LevelManager::OnCollectingLetter(const std::string& letterTag) {
  if (!isPlaying) return;
  if (const auto found = std::find(toCollect_.begin(), toCollect_.end(), letterTag);
      found != toCollect_.end()) {
    // One entry goes per catch: with A, B, A the first two A's count and a third does not.
    toCollect_.erase(found);
    ++currentCount;
    if (WordProgressManager* display = WordProgressManager::instance.get())
      display->OnLetterCollected(letterTag);
    EmojiParticles_Manager::Cheer();
  }
  if (currentCount >= targetccount) LevelCompleted();
  Vibration::Vibrate(kLetterVibration);
}

void FlappyBird_LevelManager::LevelCompleted() {
  if (!Win()) return;
  // Only the manager's own flag falls here; those of the bird and the ground are left as they are
  // during the 1.75 second wait.
  isPlaying = false;
  if (endParticles) endParticles->Play();
  StartSequence(EndWait());
  EmojiParticles_Manager::Cheer();
}

engine::Sequence FlappyBird_LevelManager::EndWait() {
  co_await engine::WaitSeconds(kWinHold);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
