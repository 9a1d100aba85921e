/*
 * Keeps count of the word in the catching game and ends the game when it is complete. Start takes
 * the level's word, each letter the catcher reports is struck from `keys`, and the last one starts
 * the timed closing sequence. The buzz and emoji calls are made by the catcher separately and do
 * not touch the word.
 */
#include "game/minigames/chicken/ChickenLevelManager.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {

constexpr int64_t kCatchVibration = 50;
constexpr int64_t kWinVibration = 100;
constexpr double kFreezeDelay = 1.5;
constexpr double kQuitDelay = 1;

}  // namespace

void ChickenLevelManager::OnCreate() {
  if (!instance) instance = this;
}

void ChickenLevelManager::OnStart() {
  isGameover = false;
  if (TakeLevelWord()) return;
  // Logged only when both the word and the controller are missing.
  if (!Core::GameController::Instance) engine::Log::Info("please start the game from main scene");
}

// A copy of a letter the word no longer needs only buzzes; the win starts with the last one.
void ChickenLevelManager::LeterCollected(const std::string& letterTag) {
  // The order matters: CollectKey has to strike the key before the list is tested, and Win is
  // asked only once nothing is left.
  if (CollectKey(letterTag) && keys.empty() && Win()) StartSequence(WaitSecond());
  Vibration::Vibrate(kCatchVibration);
}

void ChickenLevelManager::playGoodparticle() {
  Vibration::Vibrate(kCatchVibration);
  EmojiParticles_Manager::Cheer();
}

void ChickenLevelManager::playBadparticle() {
  Vibration::Vibrate(kCatchVibration);
  EmojiParticles_Manager::Frown();
}

engine::Sequence ChickenLevelManager::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  if (endParticles) endParticles->Play();
  co_await engine::WaitSeconds(kFreezeDelay);
  // Raised 1.5 seconds into the sequence; the game is left a second later.
  isGameover = true;
  co_await engine::WaitSeconds(kQuitDelay);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
