#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// One piece of the road: a barrier in one of the two lanes and letter slots, each slot holding
// one model of the same letter.
class RoadTile : public engine::Component {
 public:
  // Its own object carries the collider and the tag "bad".
  engine::Ref<engine::Transform> barrier;
  engine::Ref<engine::Object> winCollider;
  std::vector<engine::Ref<engine::Object>> collectables;
  // Local z of the lanes' middles, either side of the road's centre line.
  float laneOffset = 2.2f;

  // The barrier back, in a lane drawn at random, and every slot shown again.
  void RefreshBarrier();
  // Every slot gets a copy of `model` named `nameValue`, in place of the letter it held.
  void ChangeCollectableMesh(const engine::Object& model, const std::string& nameValue);
  void PutWinPart() { DisableBarrier(); }
  void DisableBarrier();
  engine::Vec3 GetwinColliderPos() const;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
