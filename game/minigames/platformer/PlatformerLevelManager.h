#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/kit/LetterGame.h"

namespace engine {
class ParticleSystem;
}

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// The platformer's word: letters wait on the platforms the course generator makes, any order;
// falls cost the kit's health, and all the letters collected wins.
class PlatformerLevelManager : public LetterGame {
 public:
  static inline engine::Ref<PlatformerLevelManager> instance;
  // Set once the win is under way.
  static inline bool isGameover = false;

  engine::Ref<engine::ParticleSystem> endParticles;

  // The course's letters are made here, from this game's models.
  using LetterGame::MakeLetter;
  // There is a word to play (false when the scene opened without a controller).
  bool playing() const { return playing_; }

  void OnCreate() override;
  void OnStart() override;

  // The runner ran through a letter, named by its key.
  void LeterCollected(const std::string& letterTag);
  void playGoodparticle();
  // A fall: a vibration, the bad burst and one health; nothing once the game is over.
  void playBadparticle();

 private:
  engine::Sequence WaitSecond();

  bool playing_ = false;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
