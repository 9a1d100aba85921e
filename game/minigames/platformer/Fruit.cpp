/*
 * Switches the fruit off, without destroying it, when it touches an object named exactly "Player"
 * or "Floor"; other contacts leave it alone.
 */
#include "game/minigames/platformer/Fruit.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "game/kit/MyObjectPool.h"

namespace {
// The pool of the scene's small burst.
constexpr int kBurstPool = 1;
}  // namespace

void Fruit::OnTriggerEnter(engine::Collider& other) {
  const std::string& name = other.object().name();
  if (name == "Player") {
    object().SetActive(false);
  } else if (name == "Floor") {
    // Without a pool the fruit still goes, only with no burst.
    if (auto* pool = com::Orblin::Verdanta::MiniGames::Tovik::MyObjectPool::instance.get())
      pool->SpawnParticleFromPool(kBurstPool, transform().position());
    object().SetActive(false);
  }
}
