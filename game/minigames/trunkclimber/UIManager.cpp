/*
 * Shows the start prompt and the game-over menu, following GameManager's state event rather than
 * polling it. Button calls go the other way: StartGame and EndGame are passed to the manager,
 * while RestartGame leaves the mini-game through GameController.
 */
#include "game/minigames/trunkclimber/UIManager.h"

#include "engine/core/Object.h"
#include "game/core/GameController.h"
#include "game/minigames/trunkclimber/GameManager.h"

namespace {
constexpr double kGameOverMenuDelay = 0.5;
}  // namespace

void UIManager::OnEnable() {
  GameManager::GameStateChanged.Add(this, &UIManager::GameManager_GameStateChanged);
}

void UIManager::OnDisable() {
  // The event is static, so the handler has to come off with the component.
  GameManager::GameStateChanged.Remove(this, &UIManager::GameManager_GameStateChanged);
}

void UIManager::OnStart() {
  // Both are hidden first, whatever the scene left active, and then only the prompt is brought
  // back.
  if (tapToStart) tapToStart->SetActive(false);
  if (menuButtons) menuButtons->SetActive(false);
  ShowStartUI();
}

void UIManager::StartGame() {
  if (gameManager) gameManager->StartGame();
}

void UIManager::EndGame() {
  if (gameManager) gameManager->GameOver();
}

void UIManager::RestartGame() {
  if (quit_) return;
  // Set before the controller is looked up, so a second press does nothing even if none was found.
  quit_ = true;
  if (auto* controller = com::Orblin::Verdanta::Core::GameController::Instance.get())
    controller->QuitMiniGame(true, com::Orblin::Verdanta::MiniGames::LetterGame::kStars);
}

void UIManager::ShowStartUI() {
  if (tapToStart) tapToStart->SetActive(true);
}

void UIManager::ShowGameUI() {
  if (tapToStart) tapToStart->SetActive(false);
}

void UIManager::ShowGameOverUI() {
  if (tapToStart) tapToStart->SetActive(false);
  if (menuButtons) menuButtons->SetActive(true);
}

void UIManager::GameManager_GameStateChanged(GameState state, GameState) {
  if (state == GameState::Playing) ShowGameUI();
  // The menu follows half a second after the game over, leaving the death in view first.
  if (state == GameState::GameOver) StartSequence(ShowGameOverLater());
}

engine::Sequence UIManager::ShowGameOverLater() {
  co_await engine::WaitSeconds(kGameOverMenuDelay);
  ShowGameOverUI();
}
