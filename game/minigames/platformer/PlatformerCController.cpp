/*
 * Drives the runner from two update loops. OnUpdate probes the ground, sets the vertical speed
 * from a jump or gravity, and makes one move per frame. OnFixedUpdate watches for a fall below the
 * course, charges it to the level manager and puts the runner back. Touched letters go to the
 * level manager first and then to the course generator, which replaces letters no longer needed.
 */
#include "game/minigames/platformer/PlatformerCController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Vibration.h"
#include "game/minigames/platformer/LevelGenerator.h"
#include "game/minigames/platformer/PlatformerLevelManager.h"

namespace {

using com::Orblin::Verdanta::MiniGames::Belmun::PlatformerLevelManager;

constexpr float kGroundProbe = 0.05f;
constexpr int64_t kJumpVibration = 50;
// How far below the course's end a fall counts as lost.
constexpr float kFallDepth = 60;
constexpr float kRespawnHeight = 8;
constexpr engine::Vec3 kAheadRespawn{4, 10, 0};

}  // namespace

void PlatformerCController::OnStart() {
  if (engine::Transform* first = transform().GetChild(0))
    animator_ = first->object().GetComponent<engine::Animator>();
  controller_ = object().GetComponent<engine::CharacterController>();
}

// A tap anywhere but on the UI (the pause and hint buttons), and none while paused.
bool PlatformerCController::TappedToJump() const {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || !input->pointerDown() || (levelManager && levelManager->paused)) return false;
  engine::UiSystem* ui = world().FindService<engine::UiSystem>();
  // Without a UI system every tap counts as a jump.
  return !ui || !ui->Raycast(input->pointerPosition());
}

void PlatformerCController::OnUpdate() {
  engine::PhysicsWorld* physics = world().FindService<engine::PhysicsWorld>();
  // The runner stands still, with no gravity either, until the level manager has a word to play.
  if (!physics || !controller_ || !levelManager || !levelManager->playing()) return;
  // A tiny sphere at the runner's own position, tested against the ground layers only, so that
  // letter triggers never count as ground.
  isGrounded =
      physics->CheckSphere(transform().position(), kGroundProbe, static_cast<uint32_t>(groundLayer),
                           engine::TriggerHits::Ignore);
  if (animator_) animator_->SetBool("Grounded", isGrounded);
  const engine::Vec3 direction = transform().forward();
  const float dt = static_cast<float>(world().clock().deltaTime());
  if (isGrounded) {
    if (animator_) animator_->SetTrigger("Land");
    // Must come before the jump, which overwrites it; otherwise the speed built up in the fall
    // would stay.
    verticalVelocity = 0;
    if (TappedToJump()) {
      Vibration::Vibrate(kJumpVibration);
      if (animator_) animator_->SetTrigger("Jump");
      if (jumpSound) jumpSound->Play();
      // The first step has to lift the probe clear of the ground, or the next frame zeroes the
      // speed again: 18 over 1/60 s rises 0.3, against a probe radius of 0.05.
      verticalVelocity = jumpHeight;
    }
  } else {
    verticalVelocity -= gravity * dt;
  }
  // Dropping y and normalizing keeps the run speed the same on a tilt: a forward of (0.6, 0.8, 0)
  // at speed 6 still runs at (6, 0, 0).
  const engine::Vec3 run = engine::Vec3{direction.x, 0, direction.z}.Normalized() * runSpeed;
  move = {run.x, verticalVelocity, run.z};
  if (animator_) animator_->SetFloat("MoveSpeed", 1);
  controller_->Move(move * dt);
}

void PlatformerCController::OnFixedUpdate() {
  if (!levelGenerator || isResseting) return;
  // With the course's end at y 10, the fall counts from y -50 down.
  if (transform().position().y > levelGenerator->GetlastPosition().y - kFallDepth) return;
  isResseting = true;
  // Does nothing once the game is over, but the runner is still put back below.
  if (levelManager) levelManager->playBadparticle();
  ResetPlayerPosition();
  // Without this the runner would go on falling at its old speed from the new place.
  verticalVelocity = 0;
}

void PlatformerCController::ResetPlayerPosition() {
  const engine::Vec3 at = transform().position();
  // The fallback, ahead of the course's last end; a platform found overhead replaces it.
  engine::Vec3 to = levelGenerator ? levelGenerator->GetlastPosition() + kAheadRespawn : at;
  if (engine::PhysicsWorld* physics = world().FindService<engine::PhysicsWorld>()) {
    const auto hit =
        physics->Raycast(at, transform().up(), engine::kUnlimitedRayDistance,
                         static_cast<uint32_t>(groundLayer), engine::TriggerHits::Ignore);
    // The ray meets a collider two levels below the platform's root, so the grandparent gives the
    // position: a platform at y 3 puts the runner at y 11.
    const engine::Transform* parent = hit ? hit->collider->transform().parent() : nullptr;
    if (const engine::Transform* platform = parent ? parent->parent() : nullptr)
      to = platform->position() + engine::Vec3{0, kRespawnHeight, 0};
  }
  // Only x and y change, so the runner keeps its depth.
  transform().SetPosition({to.x, to.y, at.z});
  isResseting = false;
}

void PlatformerCController::OnTriggerEnter(engine::Collider& other) {
  engine::Object& letter = other.object();
  if (!letter.CompareTag("collect")) return;
  // A copy, since the key is still needed after the letter is destroyed.
  const std::string key = letter.name();
  letter.SetActive(false);
  // Out of the course at once, so RefreshLetters does not find it among the generator's children.
  letter.transform().SetParent(nullptr);
  world().Destroy(letter);
  if (!levelManager) return;
  levelManager->playGoodparticle();
  levelManager->LeterCollected(key);
  // After LeterCollected, because the refresh compares the letters with the keys still needed.
  if (levelGenerator) levelGenerator->RefreshLetters();
}
