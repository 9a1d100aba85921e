/*
 * Steers a UI element from one random point to the next. OnStart finds the element and picks a
 * first target; each update then picks a new one on arrival, moves a step towards it and turns a
 * little. The methods share randompoint, which ChooseTarget sets and both Fly and Turn read, so
 * the choice comes before the movement in a frame.
 */
#include "game/effects/FlyingBird_UIEffect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
// Arrival is a radius, not an exact match, so a new target can be picked slightly before the old
// one is reached.
constexpr float kArrivalDistance = 1;
}  // namespace

void FlyingBird_UIEffect::OnStart() {
  myRect = object().GetComponent<engine::RectTransform>();
  if (!myRect || !rectFlyIn) {
    engine::Log::Error("FlyingBird_UIEffect on '" + object().name() +
                       "': needs a layout element and an area (rectFlyIn); it stays still");
    SetEnabled(false);
    return;
  }
  ChooseTarget();
}

void FlyingBird_UIEffect::OnUpdate() {
  if (!myRect || !rectFlyIn) return;
  const float delta = static_cast<float>(world().clock().deltaTime());
  if (engine::Vec2::Distance(myRect->anchoredPosition, randompoint) < kArrivalDistance)
    ChooseTarget();
  Fly(delta);
  Turn(delta);
}

void FlyingBird_UIEffect::ChooseTarget() {
  const engine::Vec2 from = myRect->anchoredPosition;
  // The test comes before the draw, so a target that is already far enough is kept. After 64
  // failed draws the last point drawn stays as the target, and the error is logged once per
  // component.
  for (int draw = 0; engine::Vec2::Distance(randompoint, from) < minumemDistanceThreshold; ++draw) {
    if (draw == kMaxTargetDraws) {
      if (!warned_) {
        engine::Log::Error(
            "FlyingBird_UIEffect on '" + object().name() + "': no point of the area lies " +
            std::to_string(minumemDistanceThreshold) + " units away; flying to a nearer one");
      }
      warned_ = true;
      return;
    }
    randompoint = DrawPoint();
  }
}

// The horizontal range reaches further left than right, as the panels are drawn.
engine::Vec2 FlyingBird_UIEffect::DrawPoint() const {
  // An area of 300 by 200 gives x from -200 to 150 and y from -100 to 100.
  const engine::Vec2 area = rectFlyIn->size();
  auto& random = engine::Random::Shared();
  return {random.Range(area.x / -1.5f, area.x * 0.5f), random.Range(-area.y * 0.5f, area.y * 0.5f)};
}

void FlyingBird_UIEffect::Fly(float delta) {
  myRect->SetAnchoredPosition(
      engine::Vec2::MoveTowards(myRect->anchoredPosition, randompoint, speed * delta));
}

void FlyingBird_UIEffect::Turn(float delta) {
  const engine::Vec3 position = transform().position();
  const float dx = randompoint.x - position.x;
  const float dy = randompoint.y - position.y;
  // With both differences at 0 the division would give NaN, so the previous angle is kept.
  if (dx != 0 || dy != 0) angle = std::atan(dx / dy) * kDegreesPerRadian;
  endRotation = engine::Quat::AngleAxis(angle, engine::Vec3::Back());
  transform().SetRotation(
      engine::Quat::Slerp(transform().rotation(), endRotation, rotateSpeed * delta));
}
