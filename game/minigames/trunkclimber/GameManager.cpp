/*
 * Grows a trunk of unit pieces ahead of the runner, sweeps away the pieces behind it, and settles
 * the run as won or lost. OnStart lays the opening stretch and starts two coroutines that share
 * listTrunk: RandomTrunkAndBranch appends at the far end while MoveAllTrunk walks an index up from
 * the near end. The runner reports back through the static PlayerDie event and LeterCollected. A
 * loss moves the state to GameOver, which halts growth and hurries the sweep; a win leaves the
 * state alone and quits after a short celebration.
 */
#include "game/minigames/trunkclimber/GameManager.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/minigames/trunkclimber/PlayerController.h"

namespace {

// Pieces laid before the run and not counted in count. With the first piece at x = 0 they fill x =
// 1 to 15, so the first decorated piece stands at x = 17.
constexpr int kBarePieces = 15;
constexpr int64_t kWinVibration = 100;
constexpr double kWinHold = 1.5;
constexpr double kQuitHold = 1;

// The four sides of a piece: front, back, top, bottom.
constexpr std::array<engine::Vec3, 4> kSides{engine::Vec3{0, 0, 1}, engine::Vec3{0, 0, -1},
                                             engine::Vec3{0, 1, 0}, engine::Vec3{0, -1, 0}};
// A branch points along +z unturned; these turns about x point it out of each side.
constexpr std::array<float, 4> kBranchTurns{0, 180, 270, 90};
// Half a unit, from a piece's middle to the spot where a branch is rooted.
constexpr float kSideOffset = 0.5f;

// A chance that is never taken at 0.
bool Chance(float r, float frequency) {
  // A draw of exactly 0 would pass r <= 0, so the first test is what really switches a frequency
  // of 0 off.
  return frequency > 0 && r <= frequency;
}

}  // namespace

void GameManager::OnCreate() {
  // The newest manager takes over: an earlier one loses its whole object, not just this component.
  if (Instance && Instance.get() != this) world().Destroy(Instance->object());
  Instance = this;
}

void GameManager::OnEnable() {
  LetterGame::OnEnable();
  // PlayerDie is static and not tied to this component's life, so OnDisable must remove the same
  // handler.
  PlayerController::PlayerDie.Add(this, &GameManager::GameOver);
}

void GameManager::OnDisable() {
  PlayerController::PlayerDie.Remove(this, &GameManager::GameOver);
  LetterGame::OnDisable();
}

void GameManager::OnStart() {
  // MakeTrunk and MoveAllTrunk rely on this check; neither is reached from here when a piece is
  // unset.
  if (!firstTrunk || !trunkPrefab) {
    engine::Log::Error(object().Path() + ": firstTrunk and trunkPrefab must be set");
    return;
  }
  listTrunk.push_back(firstTrunk);
  position = firstTrunk->transform().position() + engine::Vec3::Right();
  const bool playing = TakeLevelWord();
  // Laid even when no word was taken, so the scene still shows a trunk though neither coroutine
  // starts.
  for (int i = 0; i < kBarePieces; ++i) MakeTrunk();
  if (!playing) return;
  StartSequence(MoveAllTrunk());
  StartSequence(RandomTrunkAndBranch());
}

void GameManager::OnLateUpdate() {
  // A letter hangs under its piece and goes with it, so dead handles must be dropped before the
  // loop below dereferences them.
  std::erase_if(hungLetters_, [](const auto& letter) { return !letter; });
  for (const auto& letter : hungLetters_) letter->SetRotation(engine::Quat::Identity());
}

void GameManager::SetGameState(GameState state) {
  if (state == _gameState) return;
  const GameState old = _gameState;
  // Stored before the event is raised, so handlers that ask gameState() already see the new state.
  _gameState = state;
  GameStateChanged.Invoke(state, old);
}

// Without a word there is nothing to run for: the start button does nothing.
void GameManager::StartGame() {
  if (keys.empty() || over()) return;
  SetGameState(GameState::Playing);
}

// Once, and never after the word is complete.
void GameManager::GameOver() {
  // Both the runner's death and the UI's EndGame lead here; a false from Lose() stops the call
  // before any sound or state change.
  if (!Lose()) return;
  if (gameOverSound) gameOverSound->Play();
  SetGameState(GameState::GameOver);
}

void GameManager::LeterCollected(const std::string& letterTag) {
  if (lost()) return;
  engine::Log::Debug("--------------------------------");
  EmojiParticles_Manager::Cheer();
  // A key that CollectKey refuses has already had its cheer but goes no further. The letter that
  // empties keys is cheered twice, then WaitSecond ends the game.
  if (!CollectKey(letterTag)) return;
  engine::Log::Debug(letterTag + " REMOVED index : " + std::to_string(PositionInWord(letterTag)));
  if (keys.empty() && Win()) {
    EmojiParticles_Manager::Cheer();
    StartSequence(WaitSecond());
  }
}

engine::Object& GameManager::MakeTrunk() {
  engine::Object& trunk =
      world().Instantiate(*trunkPrefab, position, engine::Quat::Identity(), &transform());
  trunk.SetActive(true);
  listTrunk.push_back(trunk);
  currentTrunk = trunk;
  // Read back from the placed piece, then moved one unit along x, so the pieces stay edge to edge.
  position = trunk.transform().position() + engine::Vec3::Right();
  return trunk;
}

bool GameManager::RunnerRunsFreely() const {
  // New pieces get identity rotation, so none may be made in the middle of a trunk turn. A runner
  // stopped by a branch still counts as free, and the trunk goes on growing up to its cap.
  const PlayerController* runner = playerController.get();
  return _gameState != GameState::GameOver && runner && runner->isPlayerRunning &&
         !runner->isRotatingTrunk && !runner->touchDisable;
}

float GameManager::RunnerX() const {
  return parentPlayer ? parentPlayer->transform().position().x : 0;
}

engine::Sequence GameManager::RandomTrunkAndBranch() {
  while (true) {
    // At most one piece a frame. The cap counts live objects tagged Trunk, so each piece swept
    // away behind makes room for one ahead.
    if (RunnerRunsFreely() &&
        static_cast<int>(world().FindAllWithTag("Trunk").size()) < maxNumberOfTrunk) {
      ++count;
      engine::Object& trunk = MakeTrunk();
      // Odd pieces stay bare, which leaves a plain piece between any two that may carry something.
      if (count % 2 == 0) Decorate(trunk);
    }
    co_await engine::NextFrame();
  }
}

// Three of the four sides are drawn; then one case: three branches, two, one, or a letter.
void GameManager::Decorate(engine::Object& trunk) {
  engine::Random& random = engine::Random::Shared();
  std::vector<int> chosen;
  // Redraws until three different sides are held. The fourth stays empty, so there is always a
  // side on which the runner can pass.
  while (chosen.size() < 3) {
    const int side = random.Range(0, 4);
    if (std::find(chosen.begin(), chosen.end(), side) == chosen.end()) chosen.push_back(side);
  }
  // The case is drawn first and its frequency tested after, so a frequency of 0.4 for three
  // branches gives them to about 0.25 * 0.4 = 10% of the decorated pieces.
  const int decoration = random.Range(0, 4);
  const float r = random.Value();
  const auto takeOne = [&] {
    const size_t index = static_cast<size_t>(random.Range(0, static_cast<int>(chosen.size())));
    const int side = chosen[index];
    // Removing the side keeps a later call from putting a second branch on it.
    chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(index));
    return side;
  };
  switch (decoration) {
    case 0:
      if (Chance(r, threeBranchFrequency))
        for (int side : chosen) MakeBranch(trunk, side);
      break;
    case 1:
      if (Chance(r, twoBranchFrequency))
        while (chosen.size() > 1) MakeBranch(trunk, takeOne());
      break;
    case 2:
      if (Chance(r, oneBranchFrequency)) MakeBranch(trunk, takeOne());
      break;
    default: {
      const int side = takeOne();
      engine::Log::Debug("Current LEtters: " + std::to_string(keys.size()));
      // keys runs empty once the word is complete while pieces are still being made, and
      // HangLetter cannot draw from an empty list.
      if (Chance(r, coinFrequency) && !keys.empty()) HangLetter(trunk, side);
      break;
    }
  }
}

void GameManager::MakeBranch(engine::Object& trunk, int side) {
  if (!branchPrefab) return;
  // For side 2 on a piece at (17, 0, 0) the spot is (17, 0.5, 0), and the turn of 270 points the
  // branch up. Being the piece's child, the branch turns and disappears with it.
  const engine::Vec3 spot = trunk.transform().position() + kSides[side] * kSideOffset;
  engine::Object& branch = world().Instantiate(
      *branchPrefab, spot, engine::Quat::Euler({kBranchTurns[side], 0, 0}), &trunk.transform());
  branch.SetActive(true);
  currentBranchPrefab = branch;
}

// One unit further out than the side's spot, 1.5 from the piece's middle.
void GameManager::HangLetter(engine::Object& trunk, int side) {
  // Drawn from the keys still wanted, so the same letter may hang on several pieces at once.
  const std::string& key =
      keys[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(keys.size())))];
  engine::Transform& letter = MakeLetter(key, &trunk.transform()).transform();
  letter.SetPositionAndRotation(trunk.transform().position() + kSides[side] * (kSideOffset + 1),
                                engine::Quat::Identity());
  hungLetters_.push_back(letter);
}

// Every piece the runner has left more than a unit behind slides away, so that however fast
// the runner goes the trunk ahead is never used up. After the game over the rest goes piece by
// piece.
engine::Sequence GameManager::MoveAllTrunk() {
  // An index rather than an iterator, because MakeTrunk appends to listTrunk while this coroutine
  // is suspended.
  size_t next = 0;
  while (true) {
    while (!playerController || !playerController->isPlayerRunning) co_await engine::NextFrame();
    // After a branch hit the wait above holds until the death animation's pause is over, so the
    // trunk stays in place meanwhile. A runner that fell behind never stops running, and its sweep
    // starts at once.
    if (_gameState == GameState::GameOver) break;
    // Pieces stand in order of x, so the loop can stop at the first one still needed. With the
    // runner at x = 10 the pieces up to 8 go; the one at 9 is exactly one unit behind and stays.
    while (next < listTrunk.size() &&
           (!listTrunk[next] || RunnerX() - listTrunk[next]->transform().position().x > 1)) {
      if (listTrunk[next]) StartSequence(MoveOneTrunk(listTrunk[next]));
      ++next;
    }
    co_await engine::WaitSeconds(waitTimeMoveAndDestroyTrunk);
  }
  waitTimeMoveAndDestroyTrunk = minWaitTime;
  // RunnerRunsFreely is false after the game over, so the list no longer grows and this loop comes
  // to an end.
  for (; next < listTrunk.size(); ++next) {
    co_await engine::WaitSeconds(minWaitTime);
    if (listTrunk[next]) StartSequence(MoveOneTrunk(listTrunk[next]));
  }
  stopMoveTrunk = true;
}

engine::Sequence GameManager::MoveOneTrunk(engine::Ref<engine::Object> trunk) {
  const double start = world().clock().time();
  // The field is shared, so 0 also cuts short the slides already under way. Before that a piece
  // slides for 0.1 s at 20 units a second, about 2 units, by default.
  if (_gameState == GameState::GameOver) trunkExistTime = 0;
  // The handle is tested again after each frame, since the piece may have been destroyed in
  // between.
  while (trunk && world().clock().time() - start < trunkExistTime && !stopMoveTrunk) {
    trunk->transform().Translate(
        engine::Vec3::Left() * trunkMovingSpeed * static_cast<float>(world().clock().deltaTime()),
        true);
    co_await engine::NextFrame();
  }
  if (trunk) world().Destroy(*trunk);
}

engine::Sequence GameManager::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  if (winSound) winSound->Play();
  if (winParticles) winParticles->Play();
  // The two waits add up to 2.5 s between the win and QuitWon.
  co_await engine::WaitSeconds(kWinHold);
  co_await engine::WaitSeconds(kQuitHold);
  QuitWon();
}
