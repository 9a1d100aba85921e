#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Sequence.h"
#include "game/kit/LetterGame.h"
#include "game/minigames/trunkclimber/GameState.h"

namespace engine {
class AudioSource;
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

class PlayerController;

// The trunk climber: a trunk of unit pieces along +x that this object carries and turns, made
// ahead of the runner and taken away behind it; every second new piece grows branches or hangs
// a letter of the word. All the letters collected wins; the runner's death ends the run, and
// the game-over menu's button then ends the game completed all the same.
class GameManager : public com::Orblin::Verdanta::MiniGames::LetterGame {
 public:
  static inline engine::Ref<GameManager> Instance;
  // (new state, old state)
  static inline engine::Event<GameState, GameState> GameStateChanged{
      "GameManager.GameStateChanged"};

  // Authored.
  int maxBranchScale = 3;
  float waitTimeMoveAndDestroyTrunk = 0.1f;
  float minWaitTime = 0.02f;
  float trunkExistTime = 0.1f;
  int maxNumberOfTrunk = 60;
  float trunkMovingSpeed = 20;
  float trunkRotatingSpeed = 500;
  float coinFrequency = 0;
  float threeBranchFrequency = 0;
  float twoBranchFrequency = 0;
  float oneBranchFrequency = 0;
  engine::Ref<PlayerController> playerController;
  engine::Ref<engine::Object> parentPlayer;
  engine::Ref<engine::Object> firstTrunk;
  engine::Ref<engine::Object> trunkPrefab;
  engine::Ref<engine::Object> branchPrefab;
  engine::Ref<engine::AudioSource> gameOverSound;
  engine::Ref<engine::AudioSource> winSound;
  engine::Ref<engine::ParticleSystem> winParticles;

  // Run time. Destroyed pieces stay in `listTrunk` (their handles read as absent).
  std::vector<engine::Ref<engine::Object>> listTrunk;
  engine::Ref<engine::Object> currentTrunk;
  engine::Ref<engine::Object> currentBranchPrefab;
  // Where the next piece goes.
  engine::Vec3 position;
  bool stopMoveTrunk = false;
  int count = 0;

  GameState gameState() const { return _gameState; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnLateUpdate() override;

  void StartGame();
  void GameOver();
  // The runner ran through a letter, named by its key.
  void LeterCollected(const std::string& letterTag);

 private:
  void SetGameState(GameState state);
  engine::Object& MakeTrunk();
  void Decorate(engine::Object& trunk);
  void MakeBranch(engine::Object& trunk, int spot);
  void HangLetter(engine::Object& trunk, int spot);
  engine::Sequence RandomTrunkAndBranch();
  engine::Sequence MoveAllTrunk();
  engine::Sequence MoveOneTrunk(engine::Ref<engine::Object> trunk);
  engine::Sequence WaitSecond();
  bool RunnerRunsFreely() const;
  float RunnerX() const;

  GameState _gameState = GameState::Prepare;
  // Letters stay upright as the trunk turns, so a child can read them.
  std::vector<engine::Ref<engine::Transform>> hungLetters_;
};
