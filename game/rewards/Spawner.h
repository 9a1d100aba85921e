#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Object;
}

namespace MinigamesDemo {

// Makes copies of a prototype beside it one after another, each time it is enabled.
class Spawner : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> spawnPrototype;
  // Seconds after each copy.
  float spawnDelay = 0;
  int spawnCount = 0;

  void OnEnable() override;

  const std::vector<engine::Ref<engine::Object>>& spawned() const { return spawned_; }

 private:
  engine::Sequence Spawn();

  std::vector<engine::Ref<engine::Object>> spawned_;
};

}  // namespace MinigamesDemo
