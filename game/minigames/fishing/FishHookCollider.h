#pragma once

#include "engine/core/Component.h"
#include "engine/physics2d/ContactListener2D.h"

// On the hook, beside its trigger: catches every letter the hook touches.
class FishHookCollider : public engine::Component, public engine::ContactListener2D {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
