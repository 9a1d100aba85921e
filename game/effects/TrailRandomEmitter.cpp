/*
 * Toggles the trail's emission each time a randomly drawn interval has run out.
 */
#include "game/effects/TrailRandomEmitter.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

void TrailRandomEmitter::OnStart() {
  trail_ = object().GetComponent<engine::TrailRenderer>();
}

void TrailRandomEmitter::OnUpdate() {
  const double now = world().clock().time();
  // Both values begin at 0, so the first toggle comes as soon as game time is past 0.
  if (now <= timestamp_ + duration_) return;
  duration_ = engine::Random::Shared().Range(0.0f, kLongest);
  timestamp_ = now;
  if (trail_) trail_->emitting = !trail_->emitting;
}
