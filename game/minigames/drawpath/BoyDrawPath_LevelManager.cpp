/*
 * Keeps the score of the path game: it lays the word's letters on the authored points, counts
 * letters and arrivals, takes hearts for crashes and ends the level. LineFollower reports what the
 * boy meets, and LineDrawer reads isPlaying and paused before it takes a touch; both reach the
 * manager through the static instance claimed in OnCreate. Letters and arrivals raise one counter,
 * checked against targetCount for a letter and targetCars for an arrival.
 */
#include "game/minigames/drawpath/BoyDrawPath_LevelManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/CameraShake.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/drawpath/LineDrawer.h"
#include "game/minigames/drawpath/LineFollower.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

// Our letter meshes are one unit tall; this reads well from the camera above the floor.
constexpr float kLetterScale = 0.9f;
constexpr double kEndDelay = 2.5;
constexpr int64_t kGoodVibration = 75;
constexpr int64_t kCrashVibration = 300;
constexpr int64_t kEndVibration = 150;

}  // namespace

void BoyDrawPath_LevelManager::OnCreate() {
  engine::ClaimSingleInstance(instance, *this);
}

void BoyDrawPath_LevelManager::OnStart() {
  // Without a word isPlaying stays false, and LineDrawer then ignores touches.
  if (!TakeLevelWord()) return;
  LineFollower* boy = lineDrawer ? lineDrawer->lineFollower.get() : nullptr;
  if (SwipeHintImage* hint = SwipeHintImage::instance.get();
      hint && boy && !points.empty() && points[0])
    hint->SwipeFromToTransform(&boy->transform(), points[0]);
  // A word of 5 letters on 3 points gives a target of 3.
  targetCount = static_cast<int>(std::min(keys.size(), points.size()));
  for (int i = 0; i < targetCount; ++i) {
    engine::Transform* point = points[static_cast<size_t>(i)].get();
    if (!point) continue;
    engine::Transform& letter = MakeLetter(keys[static_cast<size_t>(i)], point).transform();
    letter.SetLocalPosition(engine::Vec3::Zero());
    // A world rotation, unlike the local position and scale, so the letters face the same way
    // however their points are turned.
    letter.SetRotation(engine::Quat::Identity());
    letter.SetLocalScale(engine::Vec3::One() * kLetterScale);
  }
  StartLevelPlaying();
}

void BoyDrawPath_LevelManager::StartLevelPlaying() {
  isPlaying = true;
  if (lineDrawer) lineDrawer->draw = true;
  if (WordProgressManager* display = WordProgressManager::instance.get())
    display->HealthActiveState(true);
}

void BoyDrawPath_LevelManager::OnLevelAction(bool good) {
  if (!Scoring()) return;
  if (good) {
    Vibration::Vibrate(kGoodVibration);
    ++currentCars;
    engine::Log::Info(object().Path() + ": currentCars " + std::to_string(currentCars));
    if (currentCars >= targetCars) LevelCompleted();
    EmojiParticles_Manager::Cheer();
    return;
  }
  Vibration::Vibrate(kCrashVibration);
  if (crashSound) crashSound->Play();
  if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeItIEnumerator();
  EmojiParticles_Manager::Frown();
  LoseHealth();
}

void BoyDrawPath_LevelManager::OnLetterCollected(const std::string& letterTag) {
  // Comes before the check because LineFollower turns the letter's collider off as it reports it:
  // a letter met during a pause would otherwise not light later.
  CollectKey(letterTag);
  if (!Scoring()) return;
  Vibration::Vibrate(kGoodVibration);
  ++currentCars;
  if (currentCars >= targetCount) LevelCompleted();
  EmojiParticles_Manager::Cheer();
}

void BoyDrawPath_LevelManager::CollectParticles(const engine::Vec3& pos) {
  if (!collectParticles) return;
  collectParticles->transform().SetPosition(pos);
  collectParticles->Play();
}

void BoyDrawPath_LevelManager::LevelCompleted() {
  // A refused win leaves the game playing and starts neither the particles nor the quit.
  if (!Win()) return;
  // Ends scoring and drawing for the 2.5 seconds before QuitWon. LineFollower also reads it right
  // after an arrival.
  isPlaying = false;
  if (endParticles) endParticles->Play();
  Vibration::Vibrate(kEndVibration);
  StartSequence(WaitSecond());
}

engine::Sequence BoyDrawPath_LevelManager::WaitSecond() {
  co_await engine::WaitSeconds(kEndDelay);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
