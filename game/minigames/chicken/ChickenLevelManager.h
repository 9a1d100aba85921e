#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/kit/LetterGame.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

// The catching game: letters of the word and unwanted things fall in lanes, and the chicken the
// child moves catches them; every letter of the word caught wins.
class ChickenLevelManager : public LetterGame {
 public:
  static inline engine::Ref<ChickenLevelManager> instance;
  // Set when the game is won.
  static inline bool isGameover = false;

  engine::Ref<engine::ParticleSystem> endParticles;

  void OnCreate() override;
  void OnStart() override;

  // The catcher caught the letter `letterTag`: it counts when the word still needs it.
  void LeterCollected(const std::string& letterTag);
  void playGoodparticle();
  void playBadparticle();

  // A copy of the letter's model under `parent`, for what falls and what waits in the pool.
  engine::Object& LetterModel(const std::string& key, engine::Transform* parent) {
    return MakeLetter(key, parent);
  }

 private:
  engine::Sequence WaitSecond();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
