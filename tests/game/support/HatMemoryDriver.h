#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/minigames/hatmemory/HatMemoryGame_LevelManager.h"
#include "game/minigames/hatmemory/HatObject.h"

namespace quillora::test {

// Reads the hats of a running hat memory scene and taps them where they show on the screen.
class HatMemoryDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Tovik::HatMemoryGame_LevelManager;
  using Hat = com::Orblin::Verdanta::MiniGames::Tovik::HatObject;

  explicit HatMemoryDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  static Hat& good() { return *manager().hatObjects.at(0); }
  static Hat& bad() { return *manager().hatObjects.at(1); }
  static std::string offered() { return manager().giftLetter->object().name(); }

  // The screen point of the middle of a hat's crown.
  static engine::Vec2 ScreenPoint(const Hat& hat) {
    const engine::Vec3 crown = hat.transform().position() + engine::Vec3{0, 0.07f, 0};
    const engine::Vec3 screen = manager().mainCam->WorldToScreenPoint(crown);
    return {screen.x, screen.y};
  }

  // Runs until the shuffle is over and a tap may pick a hat.
  bool WaitForTaps() const {
    return harness_.RunUntil([] { return manager().canPress; }, 20);
  }

  void Tap(const Hat& hat) const { TapAt(ScreenPoint(hat)); }
  void TapAt(engine::Vec2 point) const {
    harness_.Tap(point);
    harness_.RunFrames(2);
  }

  // Picks the good hat once for every letter of the word; false when a turn never came.
  bool PlayWord() const {
    for (size_t turn = manager().keys.size(); turn > 0; --turn) {
      if (!WaitForTaps()) return false;
      Tap(good());
    }
    return true;
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
