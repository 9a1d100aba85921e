#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vec2.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Object;
}

namespace MinigamesDemo {

// Puffs of smoke rising from where the prototype puff is, over and over, each growing and
// changing colour as it rises.
class Smoke : public engine::Behaviour {
 public:
  int smokeParticlesCount = 5;
  // A UI picture; hidden, and copied once for each puff.
  engine::Ref<engine::Object> smokePrototype;
  float minHeight = 0;
  float maxHeight = 0;
  float minSize = 0;
  float maxSize = 0;
  // Rises per second, as a share of the whole rise.
  float minSpeed = 0;
  float maxSpeed = 0;
  // A puff starts up to this far from the prototype, either way.
  engine::Vec2 spawnShift;
  engine::Gradient colorOverRatio;
  engine::Curve sizeOverRatio;

  void OnEnable() override;

  const std::vector<engine::Ref<engine::Object>>& puffs() const { return puffs_; }

 private:
  engine::Sequence Puff(engine::Ref<engine::Object> puff, engine::Vec2 first);

  std::vector<engine::Ref<engine::Object>> puffs_;
};

}  // namespace MinigamesDemo
