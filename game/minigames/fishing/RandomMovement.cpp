/*
 * Moves a fish at a constant velocity and reverses it near either end of the pond or at an
 * obstacle. The velocity is taken from the fish's up direction once, at the start; after that
 * flipFish keeps the velocity, the mirrored scales and the facing flag in step.
 */
#include "game/minigames/fishing/RandomMovement.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"

namespace {

// World X of the pond's two ends, and how near a fish comes before it turns.
constexpr float kLeftEnd = -20;
constexpr float kRightEnd = 20.6f;
constexpr float kTurnDistance = 1;

bool Near(const engine::Vec3& position, float x) {
  return (engine::Vec3{x, position.y, position.z} - position).Magnitude() < kTurnDistance;
}

engine::Vec3 MirroredX(engine::Vec3 scale) {
  scale.x = -scale.x;
  return scale;
}

}  // namespace

void RandomMovement::OnStart() {
  target = transform().up() * moveSpeed;
}

void RandomMovement::OnUpdate() {
  transform().SetPosition(transform().position() +
                          target * static_cast<float>(world().clock().deltaTime()));
  const engine::Vec3 position = transform().position();
  // The flag keeps a fish still close to the end from turning twice: heading left at x = -19.1 it
  // turns, and at -19.05 a frame later it already faces right and swims on.
  if (Near(position, kLeftEnd) && !IsFish_looking_right) {
    flipFish();
  } else if (Near(position, kRightEnd) && IsFish_looking_right) {
    flipFish();
  }
}

void RandomMovement::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("obstacle")) return;
  engine::Log::Info("obtacle Trigger");
  flipFish();
}

void RandomMovement::flipFish() {
  target = -target;
  if (engine::Transform* first = transform().GetChild(0))
    first->SetLocalScale(MirroredX(first->localScale()));
  engine::Vec3 scale = transform().localScale();
  scale.y = -scale.y;
  transform().SetLocalScale(scale);
  IsFish_looking_right = !IsFish_looking_right;
}
