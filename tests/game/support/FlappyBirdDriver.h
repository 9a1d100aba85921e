#pragma once

#include <cmath>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/testing/World.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/flappybird/FlappyBirdMover.h"
#include "game/minigames/flappybird/FlappyBird_LevelManager.h"
#include "game/minigames/flappybird/Flappy_TubeObstacle.h"

namespace quillora::test {

// Flies the bird of a running flappy bird scene by taps: whenever it sinks below the letter of
// the next tube, a tap lifts it, so it threads every gap and catches every letter.
class FlappyBirdDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Tovik::FlappyBird_LevelManager;
  using Tube = com::Orblin::Verdanta::MiniGames::Tovik::Flappy_TubeObstacle;

  // Open sky, clear of the UI.
  static constexpr engine::Vec2 kTapPoint{900, 330};

  explicit FlappyBirdDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  static engine::Transform& bird() { return manager().flappyBirdMover->transform(); }

  // The height to hold: the letter of the nearest tube the bird has not passed yet, else the
  // middle of the sky.
  static float TargetHeight() {
    std::optional<float> height;
    float nearest = INFINITY;
    auto* pool = com::Orblin::Verdanta::MiniGames::Tovik::MyObjectPool::instance.get();
    for (const auto& pooled : pool->poolDictionary.at(0)) {
      const Tube* tube = pooled->GetComponent<Tube>();
      const engine::Vec3 at = tube->letterSpawnPoint->position();
      const float ahead = at.z - bird().position().z;
      if (!pooled->activeSelf() || ahead < -0.6f || ahead > nearest) continue;
      nearest = ahead;
      height = at.y;
    }
    return height.value_or(3.5f);
  }

  // Taps whenever the bird is falling below the height to hold, until `done` or `seconds`.
  template <class Done>
  bool FlyUntil(Done done, double seconds) const {
    int lastTap = -10;
    int frame = 0;
    return harness_.RunUntil(
        [&] {
          ++frame;
          const float velocity = manager().flappyBirdMover->rg->velocity().y;
          if (frame - lastTap >= 3 && bird().position().y < TargetHeight() - 0.25f &&
              velocity <= 0.5f) {
            harness_.Tap(kTapPoint);
            lastTap = frame;
          }
          return done();
        },
        seconds);
  }

  bool FlyToWin(double seconds = 40) const {
    return FlyUntil([] { return manager().won(); }, seconds);
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
