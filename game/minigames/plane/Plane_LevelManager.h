#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/minigames/pathgame/PathLetterGame.h"

namespace engine {
class Object;
class PathFollower;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// The plane: it flies round a closed path through its rings by itself, and a held finger steers
// it into the word's letters floating beside the path.
class Plane_LevelManager : public PathLetterGame {
 public:
  static inline engine::Ref<Plane_LevelManager> instance;
  // The game was won; a new game clears it.
  static inline bool isGameover = false;

  int ringsCount = 0;
  // Ring models; each ring is one of them, drawn at random.
  std::vector<engine::Ref<engine::Object>> rings;

  // Run time: the follower on `Player`.
  engine::Ref<engine::PathFollower> flightFollower;

  void OnCreate() override;

 protected:
  // About two planes high.
  float LetterScale() const override { return 4.5f; }
  void Prepare() override;
  void OnConfettiShown() override { isGameover = true; }

 private:
  void HangRings();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
