/*
 * Turns taps into upward force on the bird's body and reports what the bird meets to the level
 * manager. StartPlaying has to run first: it frees the body from being kinematic and lets taps
 * through. Letters arrive as triggers, obstacles as triggers or collisions, and both obstacle
 * paths end in HitObstacle. Effects come from the shared pool and are skipped when there is none.
 */
#include "game/minigames/flappybird/FlappyBirdMover.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/UiSystem.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/flappybird/FlappyBird_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

constexpr int kHitEffectPool = 1;
constexpr int kLetterEffectPool = 2;

void PoolEffect(int pool, const engine::Vec3& at) {
  if (MyObjectPool* effects = MyObjectPool::instance.get())
    effects->SpawnParticleFromPool(pool, at);
}

}  // namespace

void FlappyBirdMover::StartPlaying() {
  if (rg) rg->SetKinematic(false);
  if (animator) animator->SetBool("Flying", true);
  isPlaying = true;
}

void FlappyBirdMover::OnUpdate() {
  if (isPlaying && Tapped()) MousePressed();
}

// With time stopped no physics step runs to spend a flap's force, so taps during a pause would
// pile up and throw the bird upwards on the resume.
bool FlappyBirdMover::Tapped() const {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || !input->pointerDown()) return false;
  const FlappyBird_LevelManager* manager = FlappyBird_LevelManager::instance.get();
  if (manager && manager->paused) return false;
  engine::UiSystem* ui = world().FindService<engine::UiSystem>();
  // Without a UI system no press can be taken by the UI, so each one flies.
  return !ui || !ui->Raycast(input->pointerPosition());
}

void FlappyBirdMover::MousePressed() {
  if (rg) rg->AddForce(engine::Vec3::Up() * flyForce, engine::ForceMode::Force);
  if (flapAudio) flapAudio->Play();
  if (animator) animator->SetTrigger("Flap");
}

void FlappyBirdMover::OnTriggerEnter(engine::Collider& other) {
  engine::Object& touched = other.object();
  // The object's name is handed on as the letter tag, so a letter counts only if it is named after
  // its key.
  if (touched.CompareTag("collect")) {
    PoolEffect(kLetterEffectPool, touched.transform().position());
    if (FlappyBird_LevelManager* manager = FlappyBird_LevelManager::instance.get())
      manager->OnCollectingLetter(touched.name());
    touched.SetActive(false);
  } else if (touched.CompareTag("obstacle")) {
    // A trigger brings no contact points, so the point of the obstacle nearest the bird stands in
    // for one.
    HitObstacle(touched, other.ClosestPoint(transform().position()));
  }
}

void FlappyBirdMover::OnCollisionEnter(const engine::Collision& collision) {
  engine::Object& touched = collision.collider->object();
  if (!touched.CompareTag("obstacle")) return;
  HitObstacle(touched, collision.contacts.empty() ? touched.transform().position()
                                                  : collision.contacts.front().point);
}

void FlappyBirdMover::HitObstacle(engine::Object& part, const engine::Vec3& at) {
  if (FlappyBird_LevelManager* manager = FlappyBird_LevelManager::instance.get())
    manager->OnBadLevelAction();
  // With the part switched off, the bird cannot touch it again and lose a second heart to it.
  part.SetActive(false);
  PoolEffect(kHitEffectPool, at);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
