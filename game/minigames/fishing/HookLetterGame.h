#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/kit/LetterGame.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// What the fishing and the miner games share: the word's letters wait in places, one in each,
// a hook brings them in, in any order, and every empty place is given the first letter still
// needed, until the word is complete.
class HookLetterGame : public LetterGame {
 public:
  // Authored: the places; each holds at most one letter as a child.
  std::vector<engine::Ref<engine::Transform>> Locations;
  engine::Ref<engine::ParticleSystem> endConfetti;

  // The letters placed at the start: min(letters of the word, places).
  int targetCount = 0;

  void OnStart() override;

  // A letter (or anything else) brought in by the hook, named `letterTag`.
  void LeterCollected(const std::string& letterTag);

 protected:
  // Marks this run of the game won, for the game's static flag.
  virtual void SetGameOver() = 0;
  // Told of a letter of the word that was collected, before it leaves `keys`.
  virtual void OnNeededLetter(const std::string& /*letterTag*/) {}
  // Gives every empty place the first letter still needed; games may hold it back.
  virtual void RefillLocations();
  void FillEmptyLocations();

 private:
  void PlaceLetter(const std::string& key, engine::Transform& location);
  engine::Sequence WaitSecond();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
