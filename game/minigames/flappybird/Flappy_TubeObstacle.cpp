/*
 * Slides a tube pair back each frame and, when the pair is reused, swaps its old letter for the
 * manager's next one under letterSpawnPoint.
 */
#include "game/minigames/flappybird/Flappy_TubeObstacle.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/minigames/flappybird/FlappyBird_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
// Our letter meshes are one unit tall.
constexpr float kLetterScale = 1.75f;
}  // namespace

void Flappy_TubeObstacle::OnUpdate() {
  transform().Translate(
      engine::Vec3::Back() * (static_cast<float>(world().clock().deltaTime()) * speed), true);
}

void Flappy_TubeObstacle::RefreshParts() {
  if (letterSpawnPoint && letterSpawnPoint->childCount() > 0)
    world().Destroy(letterSpawnPoint->GetChild(0)->object());
  for (engine::Transform* part : transform().children()) part->object().SetActive(true);
  FlappyBird_LevelManager* manager = FlappyBird_LevelManager::instance.get();
  // With no manager, or no letter from it, the pair still comes back with its parts shown, just
  // without a letter.
  engine::Transform* letter = manager ? manager->GetTransformPrefab() : nullptr;
  if (!letter || !letterSpawnPoint) return;
  // Parented first, because the position, turn and scale set below are relative to the spawn
  // point.
  letter->SetParent(letterSpawnPoint.get(), false);
  letter->SetLocalPositionAndRotation(engine::Vec3::Zero(), engine::Quat::Identity());
  letter->SetLocalScale(engine::Vec3::One() * kLetterScale);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
