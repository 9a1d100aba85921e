#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/kit/LetterGame.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class FlappyBirdMover;
class Flappy_GroundMover;

// The flying game: each tap lifts the bird, tube pairs scroll towards it with a letter of the
// word between them, in word order and cycling; touching a tube costs a heart.
class FlappyBird_LevelManager : public LetterGame {
 public:
  static inline engine::Ref<FlappyBird_LevelManager> instance;

  engine::Ref<FlappyBirdMover> flappyBirdMover;
  engine::Ref<Flappy_GroundMover> groundMover;
  engine::Ref<engine::ParticleSystem> endParticles;

  // Run time. `keys` (the base's) holds every letter of the word, in order.
  bool isPlaying = false;
  // The letters to collect: the number of the word's letters.
  int targetccount = 0;
  // Letters of the word collected so far.
  int currentCount = 0;
  // The letter the next tube gets; wraps round the word.
  int currentWordIndex = 0;

  void OnCreate() override;
  void OnStart() override;

  void StartLevelPlaying();
  // The next letter model, made for a tube (null when there is no word to play).
  engine::Transform* GetTransformPrefab();
  // The bird touched a tube: a heart goes.
  void OnBadLevelAction();
  // The bird flew through a letter: it counts when it is one of the word's still to collect.
  void OnCollectingLetter(const std::string& letterTag);
  void LevelCompleted();

 private:
  engine::Sequence EndWait();

  std::vector<std::string> toCollect_;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
