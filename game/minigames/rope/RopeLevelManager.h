#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/kit/LetterGame.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

// The rope game: letters hang from two chains over a duck; a cut chain drops its letter, which
// the duck eats or which is lost and hung again. Letters are collected in any order.
class RopeLevelManager : public LetterGame {
 public:
  static inline engine::Ref<RopeLevelManager> instance;

  // Authored: two hanging points; each chain's point (its child 1) takes the place of one.
  std::vector<engine::Ref<engine::Transform>> Locations;
  // Templates of the first and the second chain, each with a Rope on its root.
  engine::Ref<engine::Object> RopePrefab1;
  engine::Ref<engine::Object> RopePrefab2;
  engine::Ref<engine::ParticleSystem> endParticles;

  engine::Ref<engine::Object> ropeobj1;
  engine::Ref<engine::Object> ropeobj2;
  // The letters hung at the start: min(letters of the word, hanging points).
  int targetCount = 0;

  void OnCreate() override;
  void OnStart() override;

  // A letter eaten by the duck.
  void LeterCollected(const std::string& letterTag);
  // Hangs a letter still needed, the same on both, on every chain whose letter is gone.
  void RegenerateLetter(const std::string& letterTag);
  void playGoodparticle();
  void playBadparticle();

 private:
  // A fresh copy of `chain`'s template in place of `current`, with `key` at its point.
  void HangChain(int index, const std::string& key);
  void HangLetter(const std::string& key, engine::Transform& point);
  // The tutorial hint `name`, gone after the first letter eaten; logs whether it was found.
  void HideHint(const char* name, bool logged) const;
  engine::Sequence WaitSecond();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
