/*
 * Drops things on a timer, bad things and letters by turns. OnUpdate gathers frame time and calls
 * SpawnEnemy when an interval has passed; SpawnEnemy checks for lanes, a manager and a needed key,
 * and the drop methods rely on those checks when they draw a random index. An even `counter` means
 * a bad thing, an odd one a letter.
 */
#include "game/minigames/chicken/EnemySpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/minigames/chicken/ChickenLevelManager.h"

namespace {

using com::Orblin::Verdanta::MiniGames::Quarnel::ChickenLevelManager;

// Air slows a falling letter to a pace a small child can follow.
constexpr float kLetterDrag = 2.5f;
// Our letter meshes are one unit tall.
constexpr float kLetterScale = 1.1f;

}  // namespace

void EnemySpawner::OnStart() {
  currentTime = 0;
  if (xPosition.empty())
    engine::Log::Error(object().Path() + ": xPosition has no lanes; nothing falls");
}

void EnemySpawner::OnUpdate() {
  currentTime += static_cast<float>(world().clock().deltaTime());
  if (currentTime <= speed) return;
  // Subtracting keeps the surplus, so the rhythm does not drift: at speed 1, a time of 1.02 leaves
  // 0.02. A long frame still drops one thing only, and the frames after it catch up.
  currentTime -= speed;
  SpawnEnemy();
}

void EnemySpawner::SpawnEnemy() {
  ChickenLevelManager* manager = chickenLevelManager.get();
  if (xPosition.empty() || !manager || manager->keys.empty()) return;
  if (counter % 2 == 1) {
    DropLetter();
  } else {
    DropEnemy();
  }
  // Counts even when DropEnemy found nothing to drop, so the letters still get their turn.
  ++counter;
}

float EnemySpawner::RandomLane() const {
  // Needs at least one lane. The size is the upper bound, which Range must leave out: 4 lanes give
  // an index from 0 to 3.
  return xPosition[static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(xPosition.size())))];
}

void EnemySpawner::DropLetter() {
  ChickenLevelManager& manager = *chickenLevelManager;
  // A key that stands in the list twice is drawn twice as often as one that stands there once.
  const std::string key = manager.keys[static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(manager.keys.size())))];
  const engine::Vec3 at{RandomLane(), transform().position().y, transform().position().z};
  engine::Object& letter = manager.LetterModel(key, &transform());
  letter.transform().SetPositionAndRotation(at, engine::Quat::Identity());
  letter.transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
  letter.AddComponent<engine::Rigidbody>().SetDrag(kLetterDrag);
}

void EnemySpawner::DropEnemy() {
  if (enemyPrefab.empty()) return;
  const engine::Ref<engine::Object>& prefab = enemyPrefab[static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(enemyPrefab.size())))];
  if (!prefab) return;
  const engine::Vec3 at{RandomLane(), transform().position().y, transform().position().z};
  // Switched on explicitly, since the object copied may itself be inactive.
  world().Instantiate(*prefab, at, engine::Quat::Identity(), &transform()).SetActive(true);
}
