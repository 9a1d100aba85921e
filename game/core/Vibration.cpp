/*
 * Passes vibration requests to the attached world's service, provided the static switch is on.
 */
#include "game/core/Vibration.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"

void Vibration::Attach(engine::World& world) {
  world_ = &world;
}

void Vibration::Detach() {
  world_ = nullptr;
}

void Vibration::Vibrate(int64_t milliseconds) {
  if (!enabled_ || !world_) return;
  if (auto* services = world_->FindService<engine::Services>())
    services->vibration().Vibrate(milliseconds);
}

void Vibration::EnableVibrate() {
  // Must come before the buzz, since Vibrate returns at once while the switch is off.
  enabled_ = true;
  Vibrate(20);
}

void Vibration::DisableVibrate() {
  enabled_ = false;
}
