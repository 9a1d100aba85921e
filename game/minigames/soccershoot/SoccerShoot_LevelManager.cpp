/*
 * Runs the kick game as a loop of aiming, kicking and respawning, with the letters advancing
 * separately. A press starts the aim, dragging redraws the predicted path, and the release kicks
 * the ball and starts a timed respawn. A hit reported by the ball calls `OnLetterCollected`, which
 * places the next letter or ends the level. `ballRg` is set only while a ball waits, and
 * `canThrow` and `aiming` decide whether pointer input counts.
 */
#include "game/minigames/soccershoot/SoccerShoot_LevelManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Vibration.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/kit/MyObjectPool.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

constexpr int kBallPool = 0;
constexpr double kRespawnDelay = 1.5;
constexpr double kEndDelay = 2.5;
constexpr int64_t kKickVibration = 25;
constexpr int64_t kEndVibration = 150;
// Our letter meshes are one unit tall; this size fills the goal mouth without covering it.
constexpr float kLetterScale = 1.0f;
// SDL's keycode of the space bar.
constexpr int kSpaceKey = ' ';

}  // namespace

void SoccerShoot_LevelManager::OnCreate() {
  engine::ClaimSingleInstance(instance, *this);
}

void SoccerShoot_LevelManager::OnStart() {
  // Hidden ahead of the word check, so the line stays off even when there is no level to play.
  ShowAimLine(false);
  if (!TakeLevelWord()) return;
  targetccount = static_cast<int>(keys.size());
  StartLevelPlaying();
}

void SoccerShoot_LevelManager::StartLevelPlaying() {
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
  isPlaying = true;
  if (lineVisuale) lineVisuale->SetPositionCount(segments);
  // The straight distance from camera to waiting ball, used later as the depth at which the
  // release point is converted. It stays 0 when either is not set.
  if (mainCamera && ballSpawnPos)
    castDistance = (mainCamera->transform().position() - ballSpawnPos->position()).Magnitude();
  // Ball and letter come before the hint, which needs both as the ends of its swipe.
  SpawnBall();
  SpawnLetterInArea();
  if (SwipeHintImage* hint = SwipeHintImage::instance.get(); hint && ballRg && letterSpawned)
    hint->SwipeFromToTransform(&ballRg->transform(), letterSpawned);
}

void SoccerShoot_LevelManager::SpawnBall() {
  MyObjectPool* pool = MyObjectPool::instance.get();
  // A set `ballRg` means a ball is already waiting, so a repeated call leaves it alone.
  if (ballRg || !pool || !ballSpawnPos) return;
  engine::Object* ball = pool->SpawnResetableFromPoolReturn(kBallPool, ballSpawnPos->position());
  if (!ball) return;
  ball->transform().SetRotation(engine::Quat::Identity());
  ballRg = ball->GetComponent<engine::Rigidbody>();
  if (!ballRg) return;
  // Kinematic holds the ball in place until the kick. The velocities are cleared because a pooled
  // ball may still carry those of its last flight.
  ballRg->SetKinematic(true);
  ballRg->SetVelocity(engine::Vec3::Zero());
  ballRg->SetAngularVelocity(engine::Vec3::Zero());
  canThrow = true;
}

void SoccerShoot_LevelManager::SpawnLetterInArea() {
  letterSpawned = GetTransformPrefab();
  if (spawnArea) letterSpawned->SetPosition(RandomPointInBounds(spawnArea->bounds()));
}

engine::Vec3 SoccerShoot_LevelManager::RandomPointInBounds(const engine::Bounds& bounds) {
  engine::Random& random = engine::Random::Shared();
  const engine::Vec3 min = bounds.min();
  const engine::Vec3 max = bounds.max();
  return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

engine::Transform* SoccerShoot_LevelManager::GetTransformPrefab() {
  // `at` throws on an empty `keys`, so this may run only after `TakeLevelWord` has succeeded. The
  // index then wraps: three letters give 0, 1, 2, 0.
  engine::Object& letter = MakeLetter(keys.at(static_cast<size_t>(currentWordIndex)));
  currentWordIndex = (currentWordIndex + 1) % static_cast<int>(keys.size());
  letter.transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
  return &letter.transform();
}

void SoccerShoot_LevelManager::OnUpdate() {
  if (isPlaying && !paused && canThrow) ReadPointer();
}

void SoccerShoot_LevelManager::ReadPointer() {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || !mainCamera) return;
  const engine::Vec2 pointer = input->pointerPosition();
  // The UI is tested at the press only; an aim begun on the scene may be released over a button
  // and still kicks.
  if (input->pointerDown() && !OverUi(pointer)) {
    startPos = mainCamera->ScreenToWorldPoint(pointer, 0);
    aiming = true;
    ShowAimLine(true);
  }
  if (input->pointerUp() && aiming) {
    aiming = false;
    // The press was converted at depth 0 and this point at `castDistance`, so their difference
    // also carries the depth from camera to ball and sends the ball forward.
    endPos = mainCamera->ScreenToWorldPoint(pointer, castDistance);
    CalculteForce();
    ShowAimLine(false);
    Vibration::Vibrate(kKickVibration);
    // Stops input from being read until `SpawnBall` has readied another ball.
    canThrow = false;
    // The hint has shown its gesture once it is made.
    if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->StopHand();
    StartSequence(RespawnBallAfter());
  } else if (input->pointerHeld() && aiming) {
    Visualize(pointer);
  }
  if (input->KeyDown(kSpaceKey)) SpawnBall();
}

bool SoccerShoot_LevelManager::OverUi(engine::Vec2 screen) const {
  engine::UiSystem* ui = world().FindService<engine::UiSystem>();
  return ui && ui->Raycast(screen);
}

engine::Vec3 SoccerShoot_LevelManager::Kick() const {
  // With factors of 1, a press at (0, 1, 0) and a release at (1, 2, 8) give v = (1, 2, 8) and a
  // kick of (1, 5, 8). The added 3 is not scaled by `forceMultiplier`, so it lifts every kick
  // equally.
  const engine::Vec3 v = endPos + engine::Vec3::Up() - startPos;
  return {v.x * forceMultiplier.x, v.y * forceMultiplier.y + 3, v.z * forceMultiplier.z};
}

void SoccerShoot_LevelManager::CalculteForce() {
  if (!ballRg) return;
  const engine::Vec3 kick = Kick();
  // Must precede the impulse, as a kinematic body does not respond to forces.
  ballRg->SetKinematic(false);
  ballRg->AddForce(kick, engine::ForceMode::Impulse);
  if (audioSource && !clips.empty()) {
    const int clip = engine::Random::Shared().Range(0, static_cast<int>(clips.size()));
    audioSource->SetClip(clips[static_cast<size_t>(clip)]);
    audioSource->Play();
  }
  // Lets go of the flying ball, which frees the place for the next `SpawnBall`.
  ballRg = nullptr;
}

void SoccerShoot_LevelManager::Visualize(engine::Vec2 endPosition) {
  if (!ballRg || !mainCamera) return;
  // Same depth and same `Kick` as at the release, so the line shows the shot that letting go here
  // would give.
  endPos = mainCamera->ScreenToWorldPoint(endPosition, castDistance);
  force = Kick();
  if (!lineVisuale) return;
  for (int i = 0; i < segments; ++i) {
    // Dividing by `segments` leaves the last point just short of the range: with 15 points and 1.6
    // seconds it lies at 14 / 15 * 1.6, about 1.49 seconds.
    const float time = static_cast<float>(i) / static_cast<float>(segments) * segmentRange;
    lineVisuale->SetPosition(i, CalculatePosInTime(force, time));
  }
}

engine::Vec3 SoccerShoot_LevelManager::CalculatePosInTime(const engine::Vec3& f, float time) const {
  const engine::PhysicsWorld* physics = world().FindService<engine::PhysicsWorld>();
  const float g = physics ? physics->gravity().Magnitude() : 0;
  const engine::Vec3 from = ballRg ? ballRg->transform().position() : engine::Vec3::Zero();
  // An upward kick of 5 under a gravity of 9.81 is 5 - 4.905 = 0.095 above the start after one
  // second. Gravity's magnitude is applied straight down, whatever its real direction.
  return from + f * time + engine::Vec3{0, -0.5f * g * time * time, 0};
}

void SoccerShoot_LevelManager::OnLetterCollected(const std::string& value) {
  if (WordProgressManager* display = WordProgressManager::instance.get())
    display->OnLetterCollected(value);
  ++currentCount;
  // Counted before the comparison: in a word of three letters the first two hits place another
  // letter and the third ends play.
  if (currentCount < targetccount) {
    SpawnLetterInArea();
  } else {
    isPlaying = false;
    if (Win()) StartSequence(WaitEndLevel());
  }
  EmojiParticles_Manager::Cheer();
}

void SoccerShoot_LevelManager::GameController_OnGamePause(bool pasue) {
  LetterGame::GameController_OnGamePause(pasue);
  // The check of `won()` keeps a resume during the end delay from reopening play.
  isPlaying = !pasue && !won();
  if (!pasue) return;
  aiming = false;
  ShowAimLine(false);
}

void SoccerShoot_LevelManager::ShowAimLine(bool show) const {
  if (lineVisuale) lineVisuale->object().SetActive(show);
}

engine::Sequence SoccerShoot_LevelManager::RespawnBallAfter() {
  // The kicked ball flies on meanwhile; this brings up another one.
  co_await engine::WaitSeconds(kRespawnDelay);
  SpawnBall();
}

engine::Sequence SoccerShoot_LevelManager::WaitEndLevel() {
  Vibration::Vibrate(kEndVibration);
  if (endParticles) endParticles->Play();
  EmojiParticles_Manager::Cheer();
  co_await engine::WaitSeconds(kEndDelay);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
