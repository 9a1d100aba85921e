#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
class ChickenLevelManager;
}

// Drops what falls in the chicken game, every `speed` seconds at a random lane: an unwanted thing,
// then a letter the word still needs, and so on in turn. Nothing falls while no letter is needed:
// before there is a word, and once it is caught.
class EnemySpawner : public engine::Component {
 public:
  // The x of each lane.
  std::vector<float> xPosition;
  // The unwanted things, each tagged "bad" with a body.
  std::vector<engine::Ref<engine::Object>> enemyPrefab;
  float currentTime = 0;
  // Seconds between two drops.
  float speed = 1;
  engine::Ref<com::Orblin::Verdanta::MiniGames::Quarnel::ChickenLevelManager> chickenLevelManager;
  int32_t counter = 0;

  void OnStart() override;
  void OnUpdate() override;

  void SpawnEnemy();

 private:
  float RandomLane() const;
  void DropLetter();
  void DropEnemy();
};
