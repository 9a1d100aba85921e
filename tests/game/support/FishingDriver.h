#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "HookAim.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/testing/World.h"
#include "game/minigames/fishing/FishingLevelManager.h"
#include "game/minigames/fishing/HookMovement.h"
#include "game/minigames/fishing/RandomMovement.h"

namespace quillora::test {

// Watches the swinging hook and the swimming fish of a running fishing scene and taps the
// water when a cast would meet a letter still needed.
class FishingDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Belmun::FishingLevelManager;

  // Where the tap goes: open water, clear of the buttons.
  static constexpr engine::Vec2 kTapPoint{640, 260};

  explicit FishingDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  static HookMovement& hook() { return *manager().hook; }

  bool WaitForRest() const {
    return harness_.RunUntil([] { return hook().canRotate; }, 10);
  }

  // Casts once, when a cast would catch a letter still needed (within `seconds`), and waits
  // for the hook to come back; false when no chance came or the hook did not return.
  bool CatchOne(double seconds = 20) const {
    if (!WaitForRest()) return false;
    if (!harness_.RunUntil([this] { return CastWouldCatch(); }, seconds)) return false;
    Cast();
    return WaitForRest();
  }

  void Cast() const {
    harness_.Tap(kTapPoint);
    harness_.RunFrames(2);
  }

  // Catches letters until the word is complete; false when a chance never came.
  bool PlayWord() const {
    for (int cast = 0; cast < 40 && !manager().keys.empty(); ++cast) {
      if (!CatchOne()) return false;
    }
    return manager().keys.empty();
  }

  // The letters in the pond that the word still needs.
  static std::vector<engine::Object*> NeededLetters() {
    std::vector<engine::Object*> letters;
    const auto& keys = manager().keys;
    for (const auto& place : manager().Locations) {
      if (!place || !place->object().activeInHierarchy() || place->childCount() == 0) continue;
      engine::Object& letter = place->GetChild(0)->object();
      if (std::find(keys.begin(), keys.end(), letter.name()) != keys.end())
        letters.push_back(&letter);
    }
    return letters;
  }

  // Whether a tap now, which casts the hook in the next frame, meets a needed letter on the
  // way down, the fish keeping their course.
  bool CastWouldCatch() const {
    if (!hook().canRotate) return false;
    const HookAim aim(hook(), harness_.world().clock().deltaTime());
    for (engine::Object* letter : NeededLetters()) {
      const RandomMovement* fish = letter->GetComponentInParent<RandomMovement>();
      const engine::Vec3 swim = fish ? fish->target : engine::Vec3::Zero();
      const engine::Vec3 start = letter->transform().position();
      engine::Vec2 tip;
      for (int frame = 1; aim.CatchAt(frame, tip); ++frame) {
        const auto t = static_cast<float>(frame * aim.frameSeconds());
        const engine::Vec2 at{start.x + swim.x * t, start.y + swim.y * t};
        if ((tip - at).Magnitude() < kCatchDistance) return true;
      }
    }
    return false;
  }

 private:
  // Well inside the hook's trigger and a letter's box, so a predicted catch is a sure one.
  static constexpr float kCatchDistance = 0.45f;

  engine::testing::World& harness_;
};

}  // namespace quillora::test
