#pragma once

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/minigames/chicken/ChickenCatcher.h"
#include "game/minigames/chicken/ChickenLevelManager.h"
#include "game/minigames/chicken/EnemySpawner.h"

namespace quillora::test {

// Holds a finger on a running chicken scene and keeps it over the lowest letter still needed, so
// the chicken walks under it and catches it.
class ChickenDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Quarnel::ChickenLevelManager;
  using Catcher = com::Orblin::Verdanta::MiniGames::Quarnel::ChickenCatcher;

  explicit ChickenDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  Catcher& chicken() const { return *harness_.world().FindObjectOfType<Catcher>(); }
  EnemySpawner& spawner() const { return *chicken().spawner; }

  // The screen point above the chicken at lane x, where a finger sends it.
  engine::Vec2 FingerFor(float x) const {
    const engine::Vec3 at = chicken().transform().position() + engine::Vec3{0, 0.8f, 0};
    const engine::Vec3 screen = chicken().mainCamera->WorldToScreenPoint({x, at.y, at.z});
    return {screen.x, screen.y};
  }

  // What is falling in the spawner's lanes now.
  std::vector<engine::Transform*> Falling() const {
    std::vector<engine::Transform*> falling;
    for (engine::Transform* child : spawner().transform().children())
      if (child->object().alive() && child->object().activeInHierarchy()) falling.push_back(child);
    return falling;
  }

  // The lowest falling letter the word still needs, if any.
  engine::Transform* Wanted() const {
    engine::Transform* lowest = nullptr;
    const auto& keys = manager().keys;
    for (engine::Transform* thing : Falling()) {
      if (!thing->object().CompareTag("collect") ||
          std::find(keys.begin(), keys.end(), thing->object().name()) == keys.end())
        continue;
      if (!lowest || thing->position().y < lowest->position().y) lowest = thing;
    }
    return lowest;
  }

  // A frame with the finger over `x`.
  void Follow(float x) {
    finger_ = FingerFor(x);
    harness_.PointerMove(finger_);
    harness_.RunFrames(1);
  }

  // Catches letters until the word is caught; false after a minute without the win.
  bool PlayWord() {
    finger_ = FingerFor(chicken().transform().position().x);
    harness_.PointerDown(finger_);
    harness_.RunFrames(1);
    const bool won = harness_.RunUntil(
        [&] {
          if (manager().won()) return true;
          if (engine::Transform* wanted = Wanted()) {
            finger_ = FingerFor(wanted->position().x);
            harness_.PointerMove(finger_);
          }
          return false;
        },
        60);
    harness_.PointerUp(finger_);
    harness_.RunFrames(1);
    return won;
  }

 private:
  engine::testing::World& harness_;
  engine::Vec2 finger_;
};

}  // namespace quillora::test
