/*
 * Sets up the plane's round: clears the win flag, finds the path follower on the player and hangs
 * rings along the flight path. Each ring is a random model placed by distance along the path and
 * parented to this object.
 */
#include "game/minigames/plane/Plane_LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void Plane_LevelManager::OnCreate() {
  if (!instance) instance = this;
  // The flag is static, so it would otherwise keep its value from the game before.
  isGameover = false;
}

void Plane_LevelManager::Prepare() {
  flightFollower = Player ? Player->GetComponent<engine::PathFollower>() : nullptr;
  HangRings();
}

// Rings at L/ringsCount, 2L/ringsCount ... L, made in this scene so they go with it.
void Plane_LevelManager::HangRings() {
  if (ringsCount <= 0 || !path) return;
  if (rings.empty()) {
    engine::Log::Error(object().Path() + ": rings has no ring model; no rings are hung");
    return;
  }
  // A path 120 long with 4 rings gives a step of 30, so rings hang at 30, 60, 90 and 120.
  const float step = path->length() / static_cast<float>(ringsCount);
  for (int i = 1; i <= ringsCount; ++i) {
    const float at = step * static_cast<float>(i);
    const auto& model = rings[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(rings.size())))];
    // Drawing an empty slot leaves a gap at this distance; the other rings keep their places.
    if (!model) continue;
    const engine::Quat turn = path->RotationAt(at) * engine::Quat::Euler({0, 0, 90});
    world().Instantiate(*model, path->PointAt(at), turn, &transform()).SetActive(true);
  }
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
