/*
 * Walks the chicken to the child's finger and sorts what its trigger touches. Each frame the first
 * touch is projected onto the chicken's plane, clamped to the span of the spawner's lanes and
 * approached at limited speed, and that same move sets the turn and the animation. Catching runs
 * apart from this: a letter is reported to the level manager, a bad thing only sets off its
 * effects, and both are destroyed.
 */
#include "game/minigames/chicken/ChickenCatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/VibrationTween.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/chicken/ChickenLevelManager.h"
#include "game/minigames/chicken/EnemySpawner.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {
// The chicken faces the child (its front is -z), turns into its walk, and puffs up a little at
// each catch.
constexpr float kLean = 25;
constexpr float kHopTime = 0.3f;
const engine::Vec3 kHop{0.25f, 0.25f, 0.25f};
}  // namespace

void ChickenCatcher::OnStart() {
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
}

void ChickenCatcher::OnUpdate() {
  float target = 0;
  // The lanes are checked for being empty because the smallest and largest are dereferenced below.
  const bool held = spawner && !spawner->xPosition.empty() && FingerX(target);
  if (!held) {
    if (animator) animator->SetFloat("MoveSpeed", 0);
    return;
  }
  // The lanes may stand in any order: 2, -3, 0 gives a way from -3 to 2.
  const auto [least, most] =
      std::minmax_element(spawner->xPosition.begin(), spawner->xPosition.end());
  target = std::clamp(target, *least, *most);
  engine::Vec3 at = transform().position();
  const float step = speed * static_cast<float>(world().clock().deltaTime());
  // At speed 9 and a frame of 0.02 seconds the step is 0.18: a target 1 unit away brings a move of
  // 0.18, while one 0.05 away is reached exactly, without overshoot.
  const float moved = std::clamp(target - at.x, -step, step);
  at.x += moved;
  transform().SetPosition(at);
  // The turn follows the share of the step used: 0.09 of 0.18 gives 12.5 degrees, and "MoveSpeed"
  // then becomes 0.5. A frame time of zero makes the step zero, which must not be divided by.
  const float lean = step > 0 ? kLean * moved / step : 0;
  transform().SetEulerAngles({0, -lean, 0});
  if (animator) animator->SetFloat("MoveSpeed", std::abs(lean) / kLean);
}

bool ChickenCatcher::FingerX(float& x) const {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || !mainCamera || input->touchCount() == 0) return false;
  const engine::Vec2 screen = input->GetTouch(0).position;
  if (engine::UiSystem* ui = world().FindService<engine::UiSystem>(); ui && ui->Raycast(screen))
    return false;
  const engine::Ray ray = mainCamera->ScreenPointToRay(screen);
  // A ray that runs along the plane never meets it, and the division below would blow up.
  if (std::abs(ray.direction.z) < 1e-6f) return false;
  // With the ray starting at z -10, the chicken at z 0 and a direction z of 0.5, `along` is 20; a
  // direction x of 0.1 then puts the finger 2 units beside the ray's start.
  const float along = (transform().position().z - ray.origin.z) / ray.direction.z;
  x = ray.origin.x + ray.direction.x * along;
  return true;
}

void ChickenCatcher::OnTriggerEnter(engine::Collider& other) {
  ChickenLevelManager* manager = chickenLevelManager.get();
  engine::Object& caught = other.object();
  const bool letter = caught.CompareTag("collect");
  if (!manager || (!letter && !caught.CompareTag("bad"))) return;
  if (letter) {
    manager->LeterCollected(caught.name());
    manager->playGoodparticle();
    if (catchSound) catchSound->Play();
    Hop();
  } else {
    manager->playBadparticle();
    if (badSound) badSound->Play();
  }
  // The collider may belong to a body on another object, and then that object has to go, not just
  // the part that was touched.
  engine::Rigidbody* body = other.attachedRigidbody();
  world().Destroy(body ? body->object() : caught);
}

void ChickenCatcher::Hop() {
  engine::TweenSystem& tweens = engine::TweenSystem::Install(world());
  // A tween still running on the chicken is ended first, so that two quick catches do not work on
  // the same scale at once.
  tweens.Kill(transform(), true);
  tweens.PunchScale(transform(), kHop, kHopTime);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
