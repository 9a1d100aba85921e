#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class RoadTile;

// The endless road: its tiles scroll towards the car, gaining speed, and a tile that has passed
// the car moves to the front with a new barrier lane and the next letter of the word.
class RoadTileManager : public engine::Component {
 public:
  // World units a second; the authored value is the start and the lowest a barrier brings back.
  float speed = 40;
  // Local x below which a tile is moved to the front.
  float thresHold = -150;
  // Laid out one behind the other along +x.
  std::vector<engine::Ref<RoadTile>> roadTiles;
  engine::Ref<engine::Transform> lastOne;
  bool stop = false;
  float startSpeed = 0;

  void OnStart() override;
  void OnUpdate() override;

  // A barrier hit: 20 slower, never below the start.
  void DecreaseSpeed();
  // Tile i carries letter i of the word, cycling; tiles moved to the front take the letters after.
  void ChangeCollectable(const std::vector<engine::Ref<engine::Object>>& templates,
                         const std::vector<std::string>& keys);
  void StopMoving() { stop = true; }

 private:
  void MoveToFront(RoadTile& tile);
  void Dress(RoadTile& tile);

  std::vector<engine::Ref<engine::Object>> templates_;
  std::vector<std::string> keys_;
  size_t nextLetter_ = 0;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
