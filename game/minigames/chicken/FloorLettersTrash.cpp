/*
 * Clears away letters and bad things that reach the floor's trigger; other tags are ignored.
 * Nothing is reported to the level manager, so a missed letter stays needed and can be dropped
 * again.
 */
#include "game/minigames/chicken/FloorLettersTrash.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/Vibration.h"
#include "game/kit/MyObjectPool.h"

namespace {
constexpr int kLandingPuffPool = 1;
constexpr int64_t kLandingVibration = 35;
}  // namespace

void FloorLettersTrash::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag("collect") && !other.object().CompareTag("bad")) return;
  engine::Rigidbody* body = other.attachedRigidbody();
  // The body's object is the whole falling thing; the puff needs its position before it is
  // destroyed.
  engine::Object& landed = body ? body->object() : other.object();
  using com::Orblin::Verdanta::MiniGames::Tovik::MyObjectPool;
  if (MyObjectPool* pool = MyObjectPool::instance.get())
    pool->SpawnParticleFromPool(kLandingPuffPool, landed.transform().position());
  Vibration::Vibrate(kLandingVibration);
  world().Destroy(landed);
}
