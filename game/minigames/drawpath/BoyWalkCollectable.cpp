#include "game/minigames/drawpath/BoyWalkCollectable.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
constexpr float kFramesPerSecond = 60;
constexpr double kShrinkTime = 1;
}  // namespace

// Scaled by game time, so the letters stand still while the game is paused.
void BoyWalkCollectable::OnUpdate() {
  const float frames = static_cast<float>(world().clock().deltaTime()) * kFramesPerSecond;
  transform().Rotate(rotationSpeed * frames);
}

void BoyWalkCollectable::CollectEffect() {
  if (done) return;
  done = true;
  StartSequence(ScaleDown());
}

// From the letter's own size, which the game set, down to nothing.
engine::Sequence BoyWalkCollectable::ScaleDown() {
  const engine::Vec3 from = transform().localScale();
  for (double t = 0; t < kShrinkTime; t += world().clock().deltaTime()) {
    transform().SetLocalScale(
        engine::Vec3::Lerp(from, engine::Vec3::Zero(), static_cast<float>(t / kShrinkTime)));
    co_await engine::NextFrame();
  }
  object().SetActive(false);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
