/*
 * Scrolls the road's tiles and recycles them so that the road does not run out. Each frame
 * OnUpdate raises the speed, shifts the tiles and passes those beyond thresHold to MoveToFront,
 * which places them after lastOne and dresses them again. nextLetter_ runs on from the first
 * dressing into the later moves, so the word's order continues from tile to tile.
 */
#include "game/minigames/drivecar/RoadTileManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "game/minigames/drivecar/RoadTile.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

constexpr float kTileLength = 116.5f;
constexpr float kTopSpeed = 65;
constexpr float kSlowDown = 20;

}  // namespace

void RoadTileManager::OnStart() {
  if (!roadTiles.empty() && roadTiles.back()) lastOne = &roadTiles.back()->transform();
  startSpeed = speed;
}

void RoadTileManager::OnUpdate() {
  if (stop) return;
  const float dt = static_cast<float>(world().clock().deltaTime());
  // Gains one unit a second every second, so going from 40 to the top speed of 65 takes 25
  // seconds.
  speed = engine::math::Clamp(speed + dt, 1.0f, kTopSpeed);
  for (const engine::Ref<RoadTile>& tile : roadTiles) {
    if (!tile) continue;
    tile->transform().Translate(engine::Vec3::Left() * (dt * speed), true);
    if (tile->transform().localPosition().x < thresHold) MoveToFront(*tile);
  }
}

void RoadTileManager::MoveToFront(RoadTile& tile) {
  if (lastOne) {
    const engine::Vec3 front = lastOne->localPosition();
    tile.transform().SetLocalPosition({front.x + kTileLength, front.y, front.z});
  }
  // The moved tile is now the foremost, so another one recycled after it is placed beyond it and
  // not on the same spot.
  lastOne = &tile.transform();
  tile.RefreshBarrier();
  Dress(tile);
}

void RoadTileManager::DecreaseSpeed() {
  // With a start of 40, a hit at 65 leaves 45, and one at 50 leaves 40.
  speed = std::max(startSpeed, speed - kSlowDown);
}

void RoadTileManager::ChangeCollectable(const std::vector<engine::Ref<engine::Object>>& templates,
                                        const std::vector<std::string>& keys) {
  templates_ = templates;
  keys_ = keys;
  nextLetter_ = 0;
  for (const engine::Ref<RoadTile>& tile : roadTiles)
    if (tile) Dress(*tile);
}

void RoadTileManager::Dress(RoadTile& tile) {
  const size_t count = std::min(templates_.size(), keys_.size());
  if (count == 0) return;
  // With three letters the entries run 0, 1, 2, 0 and so on; the check for an empty list above
  // keeps this from dividing by zero.
  const size_t entry = nextLetter_++ % count;
  if (templates_[entry]) tile.ChangeCollectableMesh(*templates_[entry], keys_[entry]);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
