#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/chicken/ObjectPoolItem.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

class ChickenLevelManager;

// Inactive copies kept for reuse: those of the authored items, and one of each letter the word
// needs. Its start reads the word, so the scene lists the manager before it.
class ObjectPooling : public engine::Component {
 public:
  static inline engine::Ref<ObjectPooling> instance;

  std::vector<ObjectPoolItem> itempool;
  std::vector<engine::Ref<engine::Object>> pooledObjects;
  engine::Ref<ChickenLevelManager> chickenLevelManager;

  void OnCreate() override;
  void OnStart() override;

  // An inactive object named `name`; a new copy when all are in use and the item may expand;
  // otherwise none, and the error is logged.
  engine::Object* GetPooledObject(const std::string& name);

 private:
  engine::Object& Pool(engine::Object& copy, const std::string& name);
};

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
