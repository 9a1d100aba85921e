#pragma once

#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

// Pulses an element's scale forever: grow to toSize, shrink back, rest for delay.
class UIExpand : public engine::Behaviour {
 public:
  float duration = 0.5f;
  float delay = 0;
  engine::Vec3 toSize{1.1f, 1.1f, 1.1f};

  // The rest scale is taken here, so a pulse cut short leaves its scale as the new rest.
  void OnEnable() override { StartSequence(Pulse()); }

 private:
  engine::Sequence Pulse();
  engine::Sequence Blend(engine::Vec3 from, engine::Vec3 to);
};
