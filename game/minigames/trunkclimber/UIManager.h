#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"
#include "game/minigames/trunkclimber/GameState.h"

namespace engine {
class Object;
}

class GameManager;

// The trunk climber's start prompt and game-over menu.
class UIManager : public engine::Behaviour {
 public:
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Object> tapToStart;
  engine::Ref<engine::Object> menuButtons;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  // The start button.
  void StartGame();
  void EndGame();
  // The game-over menu's button: the game ends completed, once.
  void RestartGame();
  void ShowStartUI();
  void ShowGameUI();
  void ShowGameOverUI();

 private:
  void GameManager_GameStateChanged(GameState state, GameState old);
  engine::Sequence ShowGameOverLater();

  bool quit_ = false;
};
