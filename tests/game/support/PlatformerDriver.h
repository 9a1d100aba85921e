#pragma once

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/testing/World.h"
#include "game/minigames/platformer/LevelGenerator.h"
#include "game/minigames/platformer/PlatformDestroyer.h"
#include "game/minigames/platformer/PlatformerCController.h"
#include "game/minigames/platformer/PlatformerLevelManager.h"

namespace quillora::test {

// Plays a running platformer scene: it taps to jump whenever the runner stands near the end of
// the platform under it.
class PlatformerDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Belmun::PlatformerLevelManager;
  // How far before a platform's end the jump is taken.
  static constexpr float kTakeOff = 0.6f;

  explicit PlatformerDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  static PlatformerCController& runner() {
    return *manager().world().FindObjectOfType<PlatformerCController>();
  }
  static engine::Vec3 RunnerAt() { return runner().transform().position(); }

  // The end of the platform the runner stands on; none in the air or between platforms.
  static const engine::Transform* EndUnderRunner() {
    const engine::Vec3 at = RunnerAt();
    for (PlatformDestroyer* platform : manager().world().FindObjectsOfType<PlatformDestroyer>()) {
      const engine::Transform* end = platform->transform().Find("Endpos");
      const float start = platform->transform().position().x;
      if (end && start <= at.x && at.x <= end->position().x &&
          std::abs(end->position().y - at.y) < 0.5f)
        return end;
    }
    return nullptr;
  }

  // A tap anywhere on the open sky.
  void Jump() const { harness_.Tap({900, 300}); }

  // One frame of play: a jump when the runner is about to run off its platform.
  void Step() const {
    const engine::Transform* end = EndUnderRunner();
    if (runner().isGrounded && end && RunnerAt().x >= end->position().x - kTakeOff) {
      Jump();
      harness_.RunFrames(3);
    } else {
      harness_.RunFrames(1);
    }
  }

  // Until the word is complete; false when the game was lost or time ran out first.
  bool PlayWord(double timeout = 60) const {
    const double end = harness_.world().clock().time() + timeout;
    while (!manager().won()) {
      if (manager().lost() || harness_.world().clock().time() > end) return false;
      Step();
    }
    return true;
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
