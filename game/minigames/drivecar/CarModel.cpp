/*
 * Turns what the car's trigger touches into effects, vibration and a report to the level manager,
 * and moves the car to its parking place after the win. OnTriggerEnter sorts contacts by tag and
 * ignores any tag but its two. Letter slots and barriers are switched off and not destroyed,
 * because RoadTile::RefreshBarrier switches the same objects on again when the tile is reused.
 */
#include "game/minigames/drivecar/CarModel.h"

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/kit/CameraShake.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/drivecar/DriveCar_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

constexpr int kLetterEffectPool = 0;
constexpr int kBarrierEffectPool = 1;
constexpr int64_t kLetterVibration = 60;
constexpr int64_t kBarrierVibration = 250;
constexpr double kWinMoveDelay = 0.75;
constexpr float kWinMoveSeconds = 3.5f;
constexpr engine::Vec3 kParkingPlace{75, 0, 0};

void PoolEffect(int pool, const engine::Vec3& at) {
  if (MyObjectPool* effects = MyObjectPool::instance.get())
    effects->SpawnParticleFromPool(pool, at);
}

}  // namespace

// Nothing happens once the game is over: after the win the car drives on through whatever is
// ahead without a bump or a letter.
void CarModel::OnTriggerEnter(engine::Collider& other) {
  DriveCar_LevelManager* manager = DriveCar_LevelManager::instance.get();
  if (!manager || !manager->isPlaying) return;
  engine::Object& touched = other.object();
  const engine::Vec3 at = touched.transform().position();
  if (touched.CompareTag("collect")) {
    Vibration::Vibrate(kLetterVibration);
    PoolEffect(kLetterEffectPool, at);
    // The slot is hidden, not just the letter in it, because RefreshBarrier switches slots back on
    // and does not touch the letters inside.
    if (engine::Transform* slot = touched.transform().parent()) slot->object().SetActive(false);
    manager->OnLetterHit(touched.name());
  } else if (touched.CompareTag("bad")) {
    Vibration::Vibrate(kBarrierVibration);
    if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeIt();
    manager->OnLevelAction(false);
    touched.SetActive(false);
    PoolEffect(kBarrierEffectPool, at);
  }
}

void CarModel::WinEffect() {
  StartSequence(WinMove());
}

engine::Sequence CarModel::WinMove() {
  co_await engine::WaitSeconds(kWinMoveDelay);
  // Read after the delay, so the move starts from wherever the car stands by then.
  const engine::Vec3 start = transform().position();
  float elapsed = 0;
  while (elapsed < kWinMoveSeconds) {
    // Summing frame times makes the length of the move independent of the frame rate: after 1.75
    // of the 3.5 seconds the car is halfway.
    elapsed += static_cast<float>(world().clock().deltaTime());
    transform().SetPosition(engine::Vec3::Lerp(start, kParkingPlace, elapsed / kWinMoveSeconds));
    co_await engine::NextFrame();
  }
  if (smokeParticles) smokeParticles->Stop();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
