#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/kit/LetterGame.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// Hangs the letters of the word on the scene's "Gold" places and keeps the list of those still
// to collect; an emptied place gets the first letter still needed. The scene's basket reports
// each letter it catches.
class BranchesLevelManager : public LetterGame {
 public:
  static inline engine::Ref<BranchesLevelManager> instance;
  // Set once the win is under way.
  static inline bool isGameover = false;

  // Authored.
  engine::Ref<engine::ParticleSystem> winParticles;
  engine::Ref<engine::AudioSource> winSound;

  // Run time: every active object tagged "Gold", in the engine's order.
  std::vector<engine::Ref<engine::Transform>> Locations;
  int32_t targetCount = 0;

  void OnCreate() override;
  void OnStart() override;

  // A letter reached the basket, named by its key.
  void LeterCollected(const std::string& letterTag);

 private:
  void HangLetter(const std::string& key, engine::Transform& place);
  void Refill();
  engine::Sequence WaitSecond();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
