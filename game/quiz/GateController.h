#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::Quiz {

// One answer gate; it lights up while the boat's scanner aims at it.
class GateController : public engine::Behaviour {
 public:
  // The index of the picture above this gate: 0, 1 or 2.
  int key = 0;
  engine::Ref<engine::Object> highlight;
  engine::Ref<engine::Object> normal;

  void OnEnable() override;
  void OnDisable() override;

  void BoatController_OnGateDetect(GateController* gateController);
};

}  // namespace com::Orblin::Verdanta::Quiz
