/*
 * Builds a queue of inactive copies for each pool id and hands them out in turn, the front one
 * going to the back. Every spawn method ends in Next, mostly through NextAt, which adds the
 * position; the resetable ones then let the object restore itself. MakePools has to fill the
 * dictionary first, or requests fail with a logged error. Nothing tracks whether an object is
 * still in use, so a pool needs as many copies as are shown at once.
 */
#include "game/kit/MyObjectPool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/kit/IObjectPoolObjects.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void MyObjectPool::OnCreate() {
  // An instance that does not get the claim builds no copies.
  if (!engine::ClaimSingleInstance(instance, *this)) return;
  if (makeBoolsAuto) MakePools();
}

void MyObjectPool::MakePools() {
  poolDictionary.clear();
  for (const Pool& pool : pools) {
    const std::string where =
        object().Path() + ": MyObjectPool pool " + std::to_string(pool.indexTag);
    // The first pool with an id wins: of the ids 1, 2, 1 the third is left out.
    if (poolDictionary.contains(pool.indexTag)) {
      engine::Log::Error(where + ": a second pool with this id; it is left out");
      continue;
    }
    if (!pool.prefap) {
      engine::Log::Error(where + ": no template object; the pool stays empty");
    }
    // The entry is made even when no copies follow, so Next can tell an empty pool from an unknown
    // id.
    auto& queue = poolDictionary[pool.indexTag];
    for (int i = 0; pool.prefap && i < pool.size; ++i) {
      engine::Object& copy = world().Instantiate(*pool.prefap, &transform());
      copy.SetActive(false);
      queue.emplace_back(copy);
    }
  }
  creatingObjectsDone = true;
}

void MyObjectPool::ResetPool() {
  for (auto& [id, queue] : poolDictionary) {
    // Takes each object from the front and puts it back at the end, once per element, so a, b, c
    // ends as a, b, c. The rotation is therefore not rewound: the next object handed out is the
    // one that was due anyway.
    for (size_t i = queue.size(); i > 0; --i) {
      engine::Ref<engine::Object> pooled = queue.front();
      queue.pop_front();
      if (pooled) {
        pooled->SetActive(false);
        // Brings back objects that a spawn had put under another parent.
        pooled->transform().SetParent(&transform());
      }
      queue.push_back(pooled);
    }
  }
}

// With two copies a and b, calls give a, b, then a again, even if a is still active.
engine::Object* MyObjectPool::Next(int id) {
  auto found = poolDictionary.find(id);
  if (found == poolDictionary.end() || found->second.empty()) {
    engine::Log::Error(object().Path() + ": MyObjectPool: no objects in pool " +
                       std::to_string(id) +
                       (found == poolDictionary.end() ? " (no such pool)" : ""));
    return nullptr;
  }
  auto& queue = found->second;
  engine::Ref<engine::Object> pooled = queue.front();
  queue.pop_front();
  // Requeued before the check for a destroyed object, so that one uses up its turn and the next
  // call reaches the object behind it.
  queue.push_back(pooled);
  if (!pooled) {
    engine::Log::Error(object().Path() + ": MyObjectPool: a pooled object of pool " +
                       std::to_string(id) + " was destroyed");
    return nullptr;
  }
  pooled->SetActive(true);
  return pooled.get();
}

engine::Object* MyObjectPool::NextAt(int id, const engine::Vec3& position) {
  engine::Object* pooled = Next(id);
  // The object is already active when it is moved.
  if (pooled) pooled->transform().SetPosition(position);
  return pooled;
}

// Objects without an IObjectPoolObjects component are handed out just as their last use left them.
void MyObjectPool::Reset(engine::Object& pooled) const {
  if (auto* resetable = pooled.GetComponent<IObjectPoolObjects>()) resetable->ResetBeforeRespawn();
}

void MyObjectPool::Reset(engine::Object& pooled, const engine::Vec3& target) const {
  if (auto* resetable = pooled.GetComponent<IObjectPoolObjects>())
    resetable->ResetBeforeRespawn(target);
}

void MyObjectPool::SpawnFromPool(int id, const engine::Vec3& position) {
  NextAt(id, position);
}

void MyObjectPool::SpawnFromPool(int id, const engine::Vec3& position,
                                 const engine::Quat& rotation) {
  SpawnFromPoolAndReturn(id, position, rotation);
}

void MyObjectPool::SpawnFromPool(int id, const engine::Vec3& position, engine::Transform& parent) {
  // The object keeps this parent through later spawns that name none, until ResetPool takes it
  // back.
  if (engine::Object* pooled = NextAt(id, position)) pooled->transform().SetParent(&parent);
}

engine::Object* MyObjectPool::SpawnFromPoolAndReturn(int id, const engine::Vec3& position) {
  return NextAt(id, position);
}

engine::Object* MyObjectPool::SpawnFromPoolAndReturn(int id, const engine::Vec3& position,
                                                     const engine::Quat& rotation) {
  engine::Object* pooled = NextAt(id, position);
  // Overloads without a rotation leave the one from the object's last use.
  if (pooled) pooled->transform().SetRotation(rotation);
  return pooled;
}

void MyObjectPool::SpawnResetableFromPool(int id, const engine::Vec3& position) {
  SpawnResetableFromPoolReturn(id, position);
}

engine::Object* MyObjectPool::SpawnResetableFromPoolReturn(int id, const engine::Vec3& position) {
  engine::Object* pooled = NextAt(id, position);
  if (pooled) Reset(*pooled);
  return pooled;
}

void MyObjectPool::SpawnResetableFromPool(int id, const engine::Vec3& position,
                                          const engine::Quat& rotation) {
  // Applied after the reset, so the requested rotation wins over one the reset may set.
  if (engine::Object* pooled = SpawnResetableFromPoolReturn(id, position))
    pooled->transform().SetRotation(rotation);
}

void MyObjectPool::SpawnResetableFromPool(int id, const engine::Vec3& position,
                                          const engine::Quat& rotation,
                                          const engine::Vec3& target) {
  engine::Object* pooled = NextAt(id, position);
  if (!pooled) return;
  // The reset comes after the position and before the rotation, so it can change the first but not
  // the second.
  Reset(*pooled, target);
  pooled->transform().SetRotation(rotation);
}

void MyObjectPool::SpawnResetableFromPool(int id, const engine::Vec3& position,
                                          const engine::Vec3& target) {
  if (engine::Object* pooled = NextAt(id, position)) Reset(*pooled, target);
}

void MyObjectPool::SpawnParticleFromPool(int id, const engine::Vec3& position) {
  engine::Object* pooled = NextAt(id, position);
  if (!pooled) return;
  if (auto* particles = pooled->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// Hands out the next object where it last stood, without a position or a reset; nothing is put
// back by this call.
engine::Object* MyObjectPool::ReturnFromPool(int id) {
  return Next(id);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
