#pragma once

#include <cmath>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/testing/World.h"
#include "game/minigames/pathgame/PathLetterGame.h"

namespace quillora::test {

// Steers the player of a running path game (ball on road, plane) with one held finger: towards
// the side of the next letter ahead along the path, until every letter is collected.
class PathGameDriver {
 public:
  using Game = com::Orblin::Verdanta::MiniGames::PathLetterGame;

  // Far to the left or right of the screen, between the word display and the hint button.
  static constexpr engine::Vec2 kLeft{90, 300};
  static constexpr engine::Vec2 kRight{1190, 300};

  PathGameDriver(engine::testing::World& harness, Game& game) : harness_(harness), game_(game) {}

  const engine::PathFollower& follower() const {
    return *game_.Player->GetComponent<engine::PathFollower>();
  }

  // The side (+1 right of travel, -1 left) of the nearest letter still ahead, if any.
  std::optional<float> NextLetterSide() const {
    const engine::Path& path = *game_.path;
    const float length = path.length();
    std::optional<float> side;
    float nearest = INFINITY;
    for (const engine::Transform* child : path.transform().children()) {
      const engine::Object& letter = child->object();
      if (!letter.alive() || !letter.activeInHierarchy() || !letter.CompareTag("collect")) continue;
      const float at = path.ClosestDistance(letter.transform().position());
      const float ahead = engine::math::Repeat(at - follower().distance, length);
      if (ahead > nearest) continue;
      nearest = ahead;
      const engine::Vec3 away = letter.transform().position() - path.PointAt(at);
      side = engine::Vec3::Dot(away, path.NormalAt(at)) > 0 ? 1.0f : -1.0f;
    }
    return side;
  }

  // Holds a finger on the side of each next letter until the game is won.
  bool SteerToWin(double seconds = 40) const {
    float side = NextLetterSide().value_or(1);
    harness_.PointerDown(side > 0 ? kRight : kLeft);
    const bool won = harness_.RunUntil(
        [&] {
          if (const auto next = NextLetterSide(); next && *next != side) {
            side = *next;
            harness_.PointerMove(side > 0 ? kRight : kLeft);
          }
          return game_.won();
        },
        seconds);
    harness_.PointerUp(side > 0 ? kRight : kLeft);
    harness_.RunFrames(1);
    return won;
  }

 private:
  engine::testing::World& harness_;
  Game& game_;
};

}  // namespace quillora::test
