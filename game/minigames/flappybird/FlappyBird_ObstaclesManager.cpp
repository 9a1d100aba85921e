/*
 * Adds up frame time and, once it reaches `spawnTime`, takes a tube pair from the pool, places it
 * at the spawn point with a random y and has it refresh its parts.
 */
#include "game/minigames/flappybird/FlappyBird_ObstaclesManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/flappybird/Flappy_TubeObstacle.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
constexpr int kTubePool = 0;
}  // namespace

void FlappyBird_ObstaclesManager::OnUpdate() {
  currentTime += static_cast<float>(world().clock().deltaTime());
  if (currentTime < spawnTime) return;
  // Reset before the checks below, so a missing pool or spawn point means another full wait, not a
  // try each frame.
  currentTime = 0;
  MyObjectPool* pool = MyObjectPool::instance.get();
  if (!pool || !spawnPoint) return;
  const engine::Vec3 at = spawnPoint->position();
  const float y = engine::Random::Shared().Range(spawnYRange.x, spawnYRange.y);
  engine::Object* pair = pool->SpawnFromPoolAndReturn(kTubePool, {at.x, y, at.z});
  if (Flappy_TubeObstacle* tube = pair ? pair->GetComponent<Flappy_TubeObstacle>() : nullptr)
    tube->RefreshParts();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
