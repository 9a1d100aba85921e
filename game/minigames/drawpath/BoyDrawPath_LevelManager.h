#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/kit/LetterGame.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class LineDrawer;

// The path game: the child draws a path from the boy over the floor, he walks it, collects the
// letters he passes and loses a heart at every parked car he runs into.
class BoyDrawPath_LevelManager : public LetterGame {
 public:
  static inline engine::Ref<BoyDrawPath_LevelManager> instance;

  // Authored.
  engine::Ref<LineDrawer> lineDrawer;
  int targetCars = 1;
  engine::Ref<engine::ParticleSystem> collectParticles;
  engine::Ref<engine::ParticleSystem> endParticles;
  // Played at every crash into a car.
  engine::Ref<engine::AudioSource> crashSound;
  // The places of the letters, in word order.
  std::vector<engine::Ref<engine::Transform>> points;

  // Run time. Raised by every arrival at the end line and by every letter collected.
  int currentCars = 0;
  // Letters placed: the smaller of the word's letter count and the number of points.
  int targetCount = 2;
  bool isPlaying = false;

  void OnCreate() override;
  void OnStart() override;

  void StartLevelPlaying();
  // An arrival at the end line (true) or a crash into a car (false).
  void OnLevelAction(bool good);
  // The boy walked through the letter `letterTag`: it lights in the word display whenever it
  // happens, and counts while the game is played.
  void OnLetterCollected(const std::string& letterTag);
  void CollectParticles(const engine::Vec3& pos);
  void LevelCompleted();

 private:
  engine::Sequence WaitSecond();
  bool Scoring() const { return isPlaying && !paused; }
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
