/*
 * Scrolls the ground pieces towards negative z and moves a piece that falls behind to the far end
 * of the row.
 */
#include "game/minigames/flappybird/Flappy_GroundMover.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
constexpr float kBehind = -12.5f;
constexpr float kPieceLength = 8.13f;
}  // namespace

void Flappy_GroundMover::StartPlaying() {
  // The list must end with the farthest piece, as wrapping starts from it.
  if (!groundTils.empty()) lastOne = groundTils.back();
  isPlaying = true;
}

void Flappy_GroundMover::OnUpdate() {
  if (!isPlaying) return;
  const float step = speed * static_cast<float>(world().clock().deltaTime());
  for (const engine::Ref<engine::Transform>& piece : groundTils) {
    if (!piece) continue;
    engine::Vec3 position = piece->position() - engine::Vec3::Forward() * step;
    if (position.z < kBehind && lastOne) {
      // With the last piece at z = 20, this one goes to 28.13.
      position.z = lastOne->position().z + kPieceLength;
      lastOne = piece;
    }
    piece->SetPosition(position);
  }
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
