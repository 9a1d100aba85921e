#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "HookAim.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/testing/World.h"
#include "game/minigames/fishing/HookMovement.h"
#include "game/minigames/miner/HookAttact.h"
#include "game/minigames/miner/MinerLevelManager.h"

namespace quillora::test {

// Watches the swinging claw of a running miner scene and taps when the first thing a cast
// would touch is a letter still needed.
class MinerDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Belmun::MinerLevelManager;
  using Grabber = com::Orblin::Verdanta::MiniGames::Belmun::HookAttact;

  // Where the tap goes: open ground, clear of the buttons.
  static constexpr engine::Vec2 kTapPoint{640, 200};

  explicit MinerDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  Grabber& grabber() const { return *harness_.world().FindObjectOfType<Grabber>(); }
  HookMovement& claw() const { return *grabber().object().GetComponent<HookMovement>(); }

  // Until the claw swings again with nothing in it.
  bool WaitForRest() const {
    return harness_.RunUntil([this] { return claw().canRotate && !grabber().itemAttached; }, 10);
  }

  void Cast() const {
    harness_.Tap(kTapPoint);
    harness_.RunFrames(2);
  }

  // Casts once the claw would grab a letter still needed first, and waits until it is
  // delivered and the claw swings again; false when no chance came in `seconds`.
  bool DeliverOne(double seconds = 20) const {
    if (!WaitForRest()) return false;
    if (!harness_.RunUntil([this] { return WouldGrabNeeded(); }, seconds)) return false;
    Cast();
    return WaitForRest();
  }

  bool PlayWord() const {
    for (int cast = 0; cast < 40 && !manager().keys.empty(); ++cast) {
      if (!DeliverOne()) return false;
    }
    return manager().keys.empty();
  }

  // The letter a cast at the next frame would touch first, when it is sure to be grabbed: no
  // other letter comes near enough to be touched before it. Null when the cast misses.
  engine::Object* SureGrab() const {
    if (!claw().canRotate) return nullptr;
    const HookAim aim(claw(), harness_.world().clock().deltaTime());
    struct Approach {
      engine::Object* letter;
      int maybe;  // the first frame the claw may touch it
      int sure;   // the first frame it surely does
    };
    std::vector<Approach> approaches;
    for (const auto& place : manager().Locations) {
      if (!place || !place->object().activeInHierarchy() || place->childCount() == 0) continue;
      Approach approach{&place->GetChild(0)->object(), kNever, kNever};
      const engine::Vec3 at = approach.letter->transform().position();
      engine::Vec2 tip;
      for (int frame = 1; approach.sure == kNever && aim.CatchAt(frame, tip); ++frame) {
        const float distance = (tip - engine::Vec2{at.x, at.y}).Magnitude();
        if (distance < kTouchDistance) approach.maybe = std::min(approach.maybe, frame);
        if (distance < kSureDistance) approach.sure = frame;
      }
      approaches.push_back(approach);
    }
    const auto first =
        std::min_element(approaches.begin(), approaches.end(),
                         [](const Approach& a, const Approach& b) { return a.sure < b.sure; });
    if (first == approaches.end() || first->sure == kNever) return nullptr;
    for (const Approach& other : approaches) {
      if (&other != &*first && other.maybe <= first->sure) return nullptr;
    }
    return first->letter;
  }

  bool WouldGrabNeeded() const {
    const engine::Object* letter = SureGrab();
    const auto& keys = manager().keys;
    return letter && std::find(keys.begin(), keys.end(), letter->name()) != keys.end();
  }

 private:
  // Centre to centre: within the first the claw's catch is well inside the letter's box; beyond
  // the second it cannot touch it, even at a corner.
  static constexpr float kSureDistance = 0.45f;
  static constexpr float kTouchDistance = 0.95f;
  static constexpr int kNever = std::numeric_limits<int>::max();

  engine::testing::World& harness_;
};

}  // namespace quillora::test
