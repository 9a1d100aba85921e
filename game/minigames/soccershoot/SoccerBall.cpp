/*
 * Turns a ball's contact with a letter into a collected letter, followed by a vibration and a
 * pooled hit effect.
 */
#include "game/minigames/soccershoot/SoccerBall.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "game/core/Vibration.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/soccershoot/SoccerShoot_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
constexpr int kHitEffectPool = 1;
constexpr int64_t kHitVibration = 50;
}  // namespace

void SoccerBall::OnTriggerEnter(engine::Collider& other) {
  engine::Object& letter = other.object();
  if (Hit || !letter.CompareTag("collect")) return;
  // Set before the manager is told, because that call may place the next letter at once, and this
  // ball must not collect it too.
  Hit = true;
  if (SoccerShoot_LevelManager* manager = SoccerShoot_LevelManager::instance.get())
    manager->OnLetterCollected(letter.name());
  Vibration::Vibrate(kHitVibration);
  if (MyObjectPool* pool = MyObjectPool::instance.get())
    pool->SpawnParticleFromPool(kHitEffectPool, other.transform().position());
  // Destroyed last, since the letter's name and position are still read above.
  world().Destroy(letter);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
