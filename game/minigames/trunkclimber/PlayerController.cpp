/*
 * Runs the player's side of the game: input, branch detection, death, letters and score. The
 * change from Prepare to Playing sets the runner off; after that OnUpdate looks ahead for branches
 * and turns taps into trunk turns, while coroutines carry the turns, the score and the death
 * sequence over many frames. The public flags are the link to the other classes, which read them
 * to decide whether to move the runner, add pieces or sweep them. Both kinds of death set dead_
 * and raise PlayerDie, which GameManager turns into the game over.
 */
#include "game/minigames/trunkclimber/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/minigames/trunkclimber/GameManager.h"
#include "game/minigames/trunkclimber/ParentPlayerController.h"

namespace {

// Pixels left of the screen's edge at which a runner left behind dies.
constexpr float kBehindEdge = -70;
constexpr float kRayRise = 0.5f;
constexpr float kRayLength = 0.5f;
constexpr float kTurnToRunSpeed = 200;
constexpr float kThrowTime = 0.3f;
constexpr float kThrowZ = 0.7f;
// The runner's wait after a branch hit, in lengths of the death animation.
constexpr float kDeathWaits = 5;
constexpr float kCollectHop = 0.25f;

}  // namespace

void PlayerController::OnEnable() {
  GameManager::GameStateChanged.Add(this, &PlayerController::GameManager_GameStateChanged);
}

void PlayerController::OnDisable() {
  GameManager::GameStateChanged.Remove(this, &PlayerController::GameManager_GameStateChanged);
}

void PlayerController::OnStart() {
  if (!mainCam) mainCam = engine::Camera::Main(world());
  transform().SetEulerAngles({0, 180, 0});
  score = 0;
  dirRotate = engine::Vec3::Right();
  StartSequence(CountScore());
}

GameState PlayerController::State() const {
  // Without a manager the state reads as Prepare, so taps, branch checks and scoring all stay off.
  return gameManager ? gameManager->gameState() : GameState::Prepare;
}

void PlayerController::GameManager_GameStateChanged(GameState state, GameState old) {
  // Only the real start counts; the change to GameOver also arrives here and must not set the
  // runner going.
  if (old != GameState::Prepare || state != GameState::Playing) return;
  isPlayerRunning = true;
  touchDisable = false;
  if (animator) animator->Play(runAnim);
  if (!isPlayerRotated) {
    isPlayerRotated = true;
    StartSequence(RotatePlayer());
  }
}

void PlayerController::OnUpdate() {
  // Tested ahead of the Playing check, and only while running, so a runner thrown off by a branch
  // is not also reported as left behind.
  if (isPlayerRunning && State() != GameState::GameOver && FellBehind()) Die();
  if (State() != GameState::Playing) return;
  // During a turn the flag keeps its last value, so a branch swung into a runner that was not
  // blocked reaches OnTriggerEnter as a hit rather than as an obstacle ahead.
  if (!isRotatingTrunk) CheckBranchAhead();
  const engine::Input* input = world().FindService<engine::Input>();
  const bool paused = gameManager && gameManager->paused;
  if (input && input->pointerDown() && !touchDisable && !paused)
    StartSequence(RotateTrunk(dirRotate));
}

bool PlayerController::FellBehind() const {
  return mainCam && mainCam->WorldToScreenPoint(transform().position()).x < kBehindEdge;
}

// Left behind by the view: the runner just stops.
void PlayerController::Die() {
  if (dead_) return;
  // Shared with HitBranch and set before the event, so PlayerDie is raised once at most.
  // isPlayerRunning stays true here, which lets the trunk sweep begin without delay.
  dead_ = true;
  if (animator) animator->Stop();
  PlayerDie.Invoke();
}

void PlayerController::CheckBranchAhead() {
  engine::PhysicsWorld* physics = world().FindService<engine::PhysicsWorld>();
  if (!physics) return;
  // The ray starts half a unit above the runner's origin and reaches half a unit along +x, so only
  // what is right in front can block.
  const auto hit = physics->Raycast(transform().position() + engine::Vec3::Up() * kRayRise,
                                    engine::Vec3::Right(), kRayLength, engine::kAllLayers);
  if (!hit) {
    isBlockedByBranch = false;
  } else if (hit->collider->object().CompareTag("Branch")) {
    isBlockedByBranch = true;
  }
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
  engine::Object& hit = other.object();
  // A blocked runner has stopped before this branch, so touching it is harmless.
  if (hit.CompareTag("Branch") && !isBlockedByBranch) {
    HitBranch();
  } else if (hit.CompareTag("collect")) {
    Collect(hit);
  }
}

// A branch that reached the runner without being seen ahead throws it off the trunk.
void PlayerController::HitBranch() {
  if (dead_ || State() == GameState::GameOver) return;
  dead_ = true;
  if (trunkHitSound) trunkHitSound->Play();
  if (parentPlayerController) {
    // Only z changes: the parent keeps its x and y and is carried sideways to z = 0.7.
    const engine::Vec3 at = parentPlayerController->transform().position();
    StartSequence(MoveParentPlayer(kThrowTime, {at.x, at.y, kThrowZ}));
  }
  // Cleared so that MovingParentPlayer does not push against the throw and MoveAllTrunk holds the
  // trunk until EnableDestroyTrunk sets it again.
  isPlayerRunning = false;
  touchDisable = true;
  if (animator) animator->Play(dieAnim);
  StartSequence(EnableDestroyTrunk());
  PlayerDie.Invoke();
}

void PlayerController::Collect(engine::Object& letter) {
  if (dead_) return;
  engine::Log::Debug("Collected" + letter.name());
  // Switched off rather than destroyed: the piece it hangs on still owns it and takes it along
  // later.
  letter.SetActive(false);
  world().Service<engine::TweenSystem>().PunchScale(transform(), engine::Vec3::One() * kCollectHop,
                                                    kThrowTime);
  // The object's name serves as the letter's key.
  if (gameManager) gameManager->LeterCollected(letter.name());
}

engine::Sequence PlayerController::CountScore() {
  double timer = 0;
  while (State() != GameState::GameOver) {
    if (State() == GameState::Playing && isPlayerRunning) {
      timer += world().clock().deltaTime();
      if (timer >= 1) {
        ++score;
        // The excess is dropped, not carried over: with frames of 0.3 s a point comes at 1.2 s and
        // the next count starts from 0. Time spent blocked by a branch counts too.
        timer = 0;
      }
    }
    co_await engine::NextFrame();
  }
}

// A second call while a turn is under way ends at once; a turn always ends on a multiple of 90°.
engine::Sequence PlayerController::RotateTrunk(engine::Vec3 dir) {
  if (isRotatingTrunk || !gameManager) co_return;
  // Set before the first wait, so a further tap finds it and its coroutine ends at once.
  isRotatingTrunk = true;
  if (trunkTurnSound) trunkTurnSound->Play();
  fixedAngle += rotateAngle;
  engine::Transform& trunk = gameManager->transform();
  float turned = 0;
  while (turned < rotateAngle) {
    float step = gameManager->trunkRotatingSpeed * static_cast<float>(world().clock().deltaTime());
    // Cuts the last step to fit. At 500 degrees a second and 60 frames a second a step is about
    // 8.3, so ten steps make 83.3 and the eleventh is trimmed to 6.7.
    if (turned + step > rotateAngle) step = rotateAngle - turned;
    trunk.Rotate(dir * step);
    turned += step;
    co_await engine::NextFrame();
  }
  // Sets the summed angle outright, so rounding from the small steps cannot build up over many
  // turns; the third turn ends on 270.
  trunk.SetEulerAngles(dir * fixedAngle);
  isRotatingTrunk = false;
}

engine::Sequence PlayerController::EnableDestroyTrunk() {
  const float length = animator ? animator->ClipLength(dieAnim) : 0;
  // A clip of 1.2 s gives a wait of 6 s; without an animator the length is 0 and there is no real
  // wait.
  co_await engine::WaitSeconds(kDeathWaits * length);
  // Releases MoveAllTrunk, which waits on this flag. After a lost run the parent still stands,
  // because its movement also checks for GameOver.
  isPlayerRunning = true;
  for (engine::MeshRenderer* renderer : object().GetComponentsInChildren<engine::MeshRenderer>())
    renderer->SetEnabled(false);
}

engine::Sequence PlayerController::MoveParentPlayer(float timeMove, engine::Vec3 endPos) {
  if (!parentPlayerController) co_return;
  engine::Transform& parent = parentPlayerController->transform();
  for (float t = 0; t < timeMove; t += static_cast<float>(world().clock().deltaTime())) {
    // Blends from the current position, not the starting one, so the throw covers ground faster
    // than a straight blend would. The line after the loop lands it exactly.
    parent.SetPosition(engine::Vec3::Lerp(parent.position(), endPos, t / timeMove));
    co_await engine::NextFrame();
  }
  parent.SetPosition(endPos);
}

engine::Sequence PlayerController::RotatePlayer() {
  float turned = 0;
  while (turned < 90) {
    const float step = kTurnToRunSpeed * static_cast<float>(world().clock().deltaTime());
    transform().Rotate(engine::Vec3::Down() * step);
    turned += step;
    co_await engine::NextFrame();
  }
  // The loop may overshoot by part of a step, so the heading is set exactly: from the 180 of
  // OnStart, a quarter turn down to 90, facing along the trunk.
  transform().SetEulerAngles({0, 90, 0});
}
