#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/MaterialAsset.h"
#include "game/kit/LetterGame.h"

namespace engine {
class Object;
class ParticleSystem;
class Path;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames {

// A letter game on a closed path (a ball's road, a plane's flight): the player goes round on its
// own, the word's letters stand beside the path, evenly spaced and each to a random side, and a
// finger steers the player into them in any order. A missed letter comes round again.
class PathLetterGame : public LetterGame {
 public:
  // Goes round the path with its follower.
  engine::Ref<engine::Object> Player;
  // Also the parent of the letter models.
  engine::Ref<engine::Path> path;
  engine::MaterialAsset modelMAt;
  engine::Ref<engine::ParticleSystem> endConfetti;
  // Added to every letter's place.
  engine::Vec3 offset{0, 2.5f, 0};

  // Run time. `keys` (the base's) holds the letters still to collect.
  std::vector<engine::Vec3> Locations;
  std::string word;
  int targetCount = 0;

  void OnStart() override;

  // The player touched the letter `letterTag`.
  void LeterCollected(const std::string& letterTag);
  void playGoodparticle();

 protected:
  // Our letter meshes are one unit tall; each game sizes them for its path.
  virtual float LetterScale() const = 0;
  // Before the letters are placed, once there is a word to play.
  virtual void Prepare() {}
  // The last letter is collected.
  virtual void OnLevelWon() {}
  // The confetti has flown for a while; the stage ends a second later.
  virtual void OnConfettiShown() {}

 private:
  void PlaceLetters();
  engine::Sequence WaitSecond();
};

}  // namespace com::Orblin::Verdanta::MiniGames
