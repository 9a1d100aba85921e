#pragma once

#include "engine/core/Ref.h"
#include "game/minigames/pathgame/PathLetterGame.h"

namespace engine {
class PathFollower;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The rolling ball: it goes round a looping road by itself, and a held finger steers it into the
// word's letters standing beside the road.
class BallOnRoad_LevelManager : public PathLetterGame {
 public:
  static inline engine::Ref<BallOnRoad_LevelManager> instance;

  // Run time.
  bool levelWon = false;
  // The follower on `Player`.
  engine::Ref<engine::PathFollower> roadFollower;

  void OnCreate() override;

 protected:
  // Two and a half balls tall: a taller letter close ahead hides its top under the word display.
  float LetterScale() const override { return 4.5f; }
  void Prepare() override;
  void OnLevelWon() override { levelWon = true; }
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
