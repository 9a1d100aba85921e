#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "MainScene.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/testing/World.h"
#include "game/minigames/trunkclimber/GameManager.h"
#include "game/minigames/trunkclimber/PlayerController.h"
#include "game/minigames/trunkclimber/UIManager.h"

namespace quillora::test {

// Plays a running trunk climber scene: presses the start button, then taps to turn the trunk
// whenever a branch blocks the runner or the next needed letter is not on top, but never while
// a branch stands beside the runner (the turn would swing it into him).
class TrunkClimberDriver {
 public:
  explicit TrunkClimberDriver(engine::testing::World& harness) : harness_(harness) {}

  static GameManager& manager() { return *GameManager::Instance.get(); }
  static PlayerController& runner() { return *manager().playerController.get(); }
  static UIManager& screens() { return *manager().world().FindObjectOfType<UIManager>(); }

  void TapAt(engine::Vec2 point) const {
    harness_.Tap(point);
    harness_.RunFrames(2);
  }
  void Start() const {
    TapAt(ScreenCentre(screens().tapToStart->transform().GetChild(0)->object()));
  }
  // Anywhere on the open sky: every tap turns the trunk.
  void Turn() const {
    TapAt({1100, 560});
    harness_.RunUntil([] { return !runner().isRotatingTrunk; }, 1);
    // The runner looks ahead again on the next frame.
    harness_.RunFrames(1);
  }

  static float RunnerX() { return runner().transform().position().x; }
  // How far ahead the next letter is turned into the runner's way.
  static constexpr float kLetterReach = 4;

  // A turn would swing a branch standing beside the runner into him.
  static bool SafeToTurn() {
    for (engine::Object* branch : manager().world().FindAllWithTag("Branch"))
      if (std::abs(branch->transform().position().x - RunnerX()) < 0.45f) return false;
    return true;
  }

  // The nearest letter ahead that is still to collect.
  static engine::Object* NextLetter() {
    engine::Object* nearest = nullptr;
    for (engine::Object* letter : manager().world().FindAllWithTag("collect")) {
      const float x = letter->transform().position().x;
      const auto& keys = manager().keys;
      if (!letter->activeInHierarchy() || x < RunnerX() - 0.2f ||
          std::find(keys.begin(), keys.end(), letter->name()) == keys.end())
        continue;
      if (!nearest || x < nearest->transform().position().x) nearest = letter;
    }
    return nearest;
  }

  // Whether a branch stands between the runner and `x`.
  static bool BranchBefore(float x) {
    for (engine::Object* branch : manager().world().FindAllWithTag("Branch")) {
      const float at = branch->transform().position().x;
      if (at > RunnerX() && at < x) return true;
    }
    return false;
  }

  // One look at the run: a turn if one is due and safe. A branch in the way comes first; the
  // next letter is turned to the top only once no branch is left before it.
  void Step() const {
    const engine::Object* letter = NextLetter();
    const bool letterDue = letter && letter->transform().position().y < 1 &&
                           letter->transform().position().x < RunnerX() + kLetterReach &&
                           !BranchBefore(letter->transform().position().x);
    if ((runner().isBlockedByBranch || letterDue) && SafeToTurn()) {
      Turn();
    } else {
      harness_.RunFrames(1);
    }
  }

  // Until the word is complete; false when the runner died or time ran out first.
  bool PlayWord(double timeout = 60) const {
    Start();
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
