#pragma once

#include <cmath>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/minigames/drivecar/DriveCar_LevelManager.h"
#include "game/minigames/drivecar/RoadTile.h"
#include "game/minigames/drivecar/RoadTileManager.h"

namespace quillora::test {

// Drives the car of a running drive car scene with one held finger: it stays in the lane away
// from the next barrier and collects the letter of every tile on the way.
class DriveCarDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Tovik::DriveCar_LevelManager;

  explicit DriveCarDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }
  static engine::Transform& car() { return *manager().carHolder; }

  // Where a finger holds the car in the lane at world z `lane`: beside the car, well past the
  // lane, so the steering's clamp keeps it there.
  static engine::Vec2 LanePoint(float lane) {
    const engine::Vec3 beside{car().position().x, car().position().y, lane * 3};
    const engine::Vec3 screen = manager().mainCamera->WorldToScreenPoint(beside);
    return {screen.x, screen.y};
  }

  // The lane of the nearest barrier that the car has not passed yet.
  static std::optional<float> NextBarrierLane() {
    std::optional<float> lane;
    float nearest = INFINITY;
    for (const auto& tile : manager().roadTileManager->roadTiles) {
      const engine::Transform& barrier = *tile->barrier;
      const float ahead = barrier.position().x - car().position().x;
      if (!barrier.object().activeInHierarchy() || ahead < -2 || ahead > nearest) continue;
      nearest = ahead;
      lane = barrier.position().z;
    }
    return lane;
  }

  // Holds the finger in the lane away from the next barrier until the game is won; false when
  // `seconds` of game time pass first.
  bool DriveToWin(double seconds = 45) const {
    float lane = car().position().z;
    harness_.PointerDown(LanePoint(lane));
    const bool won = harness_.RunUntil(
        [&] {
          if (const auto barrier = NextBarrierLane();
              barrier && std::signbit(*barrier) == std::signbit(lane)) {
            lane = -lane;
            harness_.PointerMove(LanePoint(lane));
          }
          return manager().won();
        },
        seconds);
    harness_.PointerUp(LanePoint(lane));
    harness_.RunFrames(1);
    return won;
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
