/*
 * Runs the platformer's word from its start to the win. OnStart takes the word and shows the
 * health display if there is one to play. Collected letters are checked against the remaining
 * keys, and the last one starts the timed win sequence; falls come in through playBadparticle and
 * cost health.
 */
#include "game/minigames/platformer/PlatformerLevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

constexpr int64_t kFeedbackVibration = 150;
constexpr int64_t kWinVibration = 100;
constexpr double kWinHold = 1.5;
constexpr double kQuitHold = 1;

}  // namespace

void PlatformerLevelManager::OnCreate() {
  engine::ClaimSingleInstance(instance, *this);
}

void PlatformerLevelManager::OnStart() {
  // Static, so a value left by an earlier game has to be cleared here.
  isGameover = false;
  playing_ = TakeLevelWord();
  if (WordProgressManager* display = WordProgressManager::instance.get(); display && playing_)
    display->HealthActiveState(true);
}

void PlatformerLevelManager::LeterCollected(const std::string& letterTag) {
  std::string left = "keys :";
  // Listed before CollectKey runs, so the log shows the keys as they were before this letter.
  for (const std::string& key : keys) left += " " + key;
  engine::Log::Debug(left);
  // The win starts only in the report that took the last key: copies of the last letter can
  // stand on several platforms.
  if (CollectKey(letterTag) && keys.empty() && Win()) StartSequence(WaitSecond());
}

void PlatformerLevelManager::playGoodparticle() {
  Vibration::Vibrate(kFeedbackVibration);
  EmojiParticles_Manager::Cheer();
}

void PlatformerLevelManager::playBadparticle() {
  if (over()) return;
  Vibration::Vibrate(kFeedbackVibration);
  EmojiParticles_Manager::Frown();
  LoseHealth();
}

// The particles start at once, isGameover is set after 1.5 seconds, and the game quits as won one
// second later, 2.5 seconds in all.
engine::Sequence PlatformerLevelManager::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  if (endParticles) endParticles->Play();
  co_await engine::WaitSeconds(kWinHold);
  isGameover = true;
  co_await engine::WaitSeconds(kQuitHold);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
