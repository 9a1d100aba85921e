#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/kit/LetterGame.h"

namespace engine {
class Camera;
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class HoleLevelVArientHolder;

// The hole game: the child drags a hole over the ground; every letter carrier that falls through
// it collects its letter, and the ordinary objects it swallows are simply gone.
class HoleVSColor_LevelManger : public LetterGame {
 public:
  static inline engine::Ref<HoleVSColor_LevelManger> instance;
  // Shared with the hole, the magnet and the underground trigger: the game is over, and a finger
  // is moving or holding still on the screen.
  static inline bool isGameover = false;
  static inline bool isMoving = false;

  // Authored. Each variant carries a HoleLevelVArientHolder.
  std::vector<engine::Ref<engine::Object>> varientPrefabs;
  int targetCount = 4;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::ParticleSystem> endParticles;

  // Run time.
  std::vector<engine::Ref<engine::Transform>> points;
  int currentCount = 0;
  bool levelWon = false;
  engine::Ref<HoleLevelVArientHolder> levelVarient;

  void OnCreate() override;
  void OnStart() override;

  // A carrier fell through the hole.
  void LeterCollected();
  // Its letter lights in the word display, once for each time the word has it.
  void CollectLetter(const std::string& letterTag) { CollectKey(letterTag); }

 private:
  engine::Sequence WaitSecond();
  void MakeVariant();
  void PlaceLetters();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
