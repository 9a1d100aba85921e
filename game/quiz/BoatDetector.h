#pragma once

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/physics3d/CollisionListener.h"

namespace com::Orblin::Verdanta::Quiz {

// A trigger on the course: when the boat sails in it switches the boat's gate scanner and fires
// the authored event (such as showing the next question block).
class BoatDetector : public engine::Component, public engine::CollisionListener {
 public:
  bool ActiveteScanner = true;
  engine::Callbacks<> OnTrigger;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace com::Orblin::Verdanta::Quiz
