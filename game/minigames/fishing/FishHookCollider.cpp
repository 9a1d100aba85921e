#include "game/minigames/fishing/FishHookCollider.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/fishing/FishingLevelManager.h"

namespace {
// The pool of the catch's splash.
constexpr int kCatchEffect = 0;
}  // namespace

// Letters are known by their tag, which every collectable letter carries: their names are only
// their keys.
void FishHookCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("collect")) return;
  engine::Object& letter = other.object();
  letter.SetActive(false);
  letter.transform().SetParent(nullptr);
  using com::Orblin::Verdanta::MiniGames::Belmun::FishingLevelManager;
  if (FishingLevelManager* manager = FishingLevelManager::instance.get())
    manager->LeterCollected(letter.name());
  using com::Orblin::Verdanta::MiniGames::Tovik::MyObjectPool;
  if (MyObjectPool* pool = MyObjectPool::instance.get())
    pool->SpawnParticleFromPool(kCatchEffect, transform().position());
}
