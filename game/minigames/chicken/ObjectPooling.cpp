/*
 * Makes inactive copies ahead of time and hands them out by name. Creation fills the pool from
 * `itempool`, start adds a letter for each key of the word, and GetPooledObject finds a free copy
 * or makes one where the item allows it. Being inactive is what marks a copy as free, so a caller
 * takes it by switching it on and returns it by switching it off.
 */
#include "game/minigames/chicken/ObjectPooling.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/minigames/chicken/ChickenLevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {
constexpr float kLetterDrag = 2.5f;
constexpr float kLetterScale = 1.1f;
}  // namespace

void ObjectPooling::OnCreate() {
  if (!instance) instance = this;
  for (const ObjectPoolItem& item : itempool) {
    // An item without a `boolObj`, or with an amount of zero or less, adds nothing.
    for (int i = 0; item.boolObj && i < item.poolAmount; ++i)
      Pool(world().Instantiate(*item.boolObj, &transform()), item.name);
  }
}

void ObjectPooling::OnStart() {
  if (!chickenLevelManager) return;
  // Reads the keys as they stand now, so the manager must have taken its word before this runs. A
  // key listed twice gets two copies.
  for (const std::string& key : chickenLevelManager->keys) {
    engine::Object& letter = Pool(chickenLevelManager->LetterModel(key, &transform()), key);
    letter.transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
    letter.AddComponent<engine::Rigidbody>().SetDrag(kLetterDrag);
  }
}

engine::Object& ObjectPooling::Pool(engine::Object& copy, const std::string& name) {
  copy.SetActive(false);
  copy.SetName(name);
  pooledObjects.emplace_back(copy);
  return copy;
}

engine::Object* ObjectPooling::GetPooledObject(const std::string& name) {
  const auto free = std::find_if(pooledObjects.begin(), pooledObjects.end(), [&](const auto& o) {
    return o && o->name() == name && !o->activeSelf();
  });
  // The copy is returned still inactive; asking again before switching it on yields the same one.
  if (free != pooledObjects.end()) return free->get();
  const auto item = std::find_if(itempool.begin(), itempool.end(), [&](const auto& i) {
    return i.name == name && i.shouldExpand && i.boolObj;
  });
  // A letter pooled at start can grow in number only if an item bears its key as name.
  if (item != itempool.end()) return &Pool(world().Instantiate(*item->boolObj, &transform()), name);
  engine::Log::Error(object().Path() + ": ObjectPooling has no free object named '" + name + "' (" +
                     std::to_string(pooledObjects.size()) + " pooled)");
  return nullptr;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
