/*
 * Moves its object in straight drifts of random heading, speed and length, while alpha follows a
 * curve read from the game clock. OnUpdate does both each frame. place and SetPlace hide whether
 * the position is kept in a RectTransform or a Transform.
 */
#include "game/rewards/Flare.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace MinigamesDemo {
namespace {

constexpr float kTurn = 6.28318531f;
constexpr float kGone = 0.01f;

engine::Vec2 RandomDirection() {
  const float angle = engine::Random::Shared().Range(0.0f, kTurn);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Flare::OnStart() {
  // A random offset into the alpha curve, so flares sharing one curve seldom fade in step.
  phaseShift_ = static_cast<float>(engine::Random::Shared().Range(0, 1000));
  JumpSomewhere();
}

void Flare::OnUpdate() {
  const auto dt = static_cast<float>(world().clock().deltaTime());
  movementLeft_ -= dt;
  // movementLeft_ starts at 0, so the first update picks the first drift.
  if (movementLeft_ <= 0) {
    engine::Random& random = engine::Random::Shared();
    direction_ = RandomDirection();
    movementLeft_ = random.Range(minMovementDuration, maxMovementDuration);
    speed_ = random.Range(minMovementSpeed, maxMovementSpeed);
  }
  engine::Vec2 at = place() + direction_ * speed_ * dt;
  const float radius = maxPositionRadiusVectorLength;
  // Only an outward heading (positive dot product) is reversed; a flare at the rim already heading
  // inwards keeps its course. With radius 500, one reaching (510, 0) while moving right is put at
  // (500, 0) and sent left.
  if (at.Magnitude() >= radius && engine::Vec2::Dot(at, direction_) > 0) {
    at = at.Normalized() * radius;
    direction_ = -direction_;
  }
  SetPlace(at);
  const float alpha =
      alphaOverLifeTime.Evaluate(static_cast<float>(world().clock().time()) + phaseShift_);
  SetAlpha(alpha);
  if (alpha <= kGone) JumpSomewhere();
  transform().Rotate({0, 0, rotationSpeed * dt});
}

engine::Vec2 Flare::place() const {
  if (const auto* rect = GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
  const engine::Vec3 local = transform().localPosition();
  return {local.x, local.y};
}

void Flare::JumpSomewhere() {
  // The square root spreads the points evenly over the disc, where a plain factor would crowd the
  // centre: a draw of 0.25 gives half the radius.
  const float distance =
      maxPositionRadiusVectorLength * std::sqrt(engine::Random::Shared().Range(0.0f, 1.0f));
  SetPlace(RandomDirection() * distance);
}

void Flare::SetPlace(engine::Vec2 place) {
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(place);
  } else {
    transform().SetLocalPosition({place.x, place.y, transform().localPosition().z});
  }
}

void Flare::SetAlpha(float alpha) {
  if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetAlpha(alpha);
}

}  // namespace MinigamesDemo
