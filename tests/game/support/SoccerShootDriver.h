#pragma once

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/minigames/soccershoot/SoccerShoot_LevelManager.h"

namespace quillora::test {

// Kicks a running soccer shoot scene's ball at its letter: a finger on the ball, slid until the
// aim passes through the letter, then lifted.
class SoccerShootDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Tovik::SoccerShoot_LevelManager;

  explicit SoccerShootDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }

  static engine::Vec2 ScreenPoint(const engine::Vec3& world) {
    const engine::Vec3 screen = manager().mainCamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Runs until a ball waits to be kicked; false when none comes.
  bool WaitForBall() const {
    return harness_.RunUntil([] { return manager().canThrow && manager().ballRg; }, 5);
  }

  // Puts a finger on the ball and slides it until the aim line's flight passes through
  // `target`; the finger stays down.
  void Aim(const engine::Vec3& target) const {
    const engine::Vec3 ball = manager().ballRg->transform().position();
    engine::Vec2 finger = ScreenPoint(ball);
    harness_.PointerDown(finger);
    harness_.RunFrames(1);
    finger = ScreenPoint(target);
    for (int round = 0; round < 6; ++round) {
      const engine::Vec2 miss = Miss(finger, ball, target);
      if (miss.Magnitude() < 0.01f) break;
      // How far the flight moves at the target for a small slide of the finger, each way.
      constexpr float kProbe = 8;
      const engine::Vec2 dx =
          (Miss(finger + engine::Vec2{kProbe, 0}, ball, target) - miss) / kProbe;
      const engine::Vec2 dy =
          (Miss(finger + engine::Vec2{0, kProbe}, ball, target) - miss) / kProbe;
      const float det = dx.x * dy.y - dy.x * dx.y;
      if (std::abs(det) < 1e-9f) break;
      finger -= engine::Vec2{(dy.y * miss.x - dy.x * miss.y) / det,
                             (dx.x * miss.y - dx.y * miss.x) / det};
    }
    harness_.PointerMove(finger);
    harness_.RunFrames(1);
    finger_ = finger;
  }

  void Release() const {
    harness_.PointerUp(finger_);
    harness_.RunFrames(1);
  }

  // Kicks at the letter on the field until it is collected; false when a ball never came or
  // five kicks missed.
  bool ScoreLetter() const {
    const int before = manager().currentCount;
    for (int kick = 0; kick < 5; ++kick) {
      if (!WaitForBall() || !manager().letterSpawned) return false;
      Aim(manager().letterSpawned->position());
      Release();
      if (harness_.RunUntil([&] { return manager().currentCount > before; }, 2.5)) return true;
    }
    return false;
  }

  // Scores every letter of the word.
  bool PlayWord() const {
    while (manager().isPlaying) {
      if (!ScoreLetter()) return false;
    }
    return true;
  }

 private:
  // Where the aim for a finger at `finger` passes the target's depth, less the target: x and
  // height.
  engine::Vec2 Miss(engine::Vec2 finger, const engine::Vec3& ball,
                    const engine::Vec3& target) const {
    harness_.PointerMove(finger);
    harness_.RunFrames(1);
    const engine::Vec3 kick = manager().force;
    if (kick.z <= 0) return {1e3f, 1e3f};
    const float t = (target.z - ball.z) / kick.z;
    const float g = harness_.world().Service<engine::PhysicsWorld>().gravity().Magnitude();
    const engine::Vec3 at = ball + kick * t - engine::Vec3{0, 0.5f * g * t * t, 0};
    return {at.x - target.x, at.y - target.y};
  }

  engine::testing::World& harness_;
  mutable engine::Vec2 finger_;
};

}  // namespace quillora::test
