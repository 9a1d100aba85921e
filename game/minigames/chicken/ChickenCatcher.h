#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/physics3d/CollisionListener.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
}  // namespace engine

class EnemySpawner;

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

class ChickenLevelManager;

// The chicken: while a finger is down it walks along the lanes to stand under the finger, and
// its basket (a trigger) catches what falls into it.
class ChickenCatcher : public engine::Component, public engine::CollisionListener {
 public:
  engine::Ref<ChickenLevelManager> chickenLevelManager;
  // Its lanes are the chicken's way, from the first to the last.
  engine::Ref<EnemySpawner> spawner;
  engine::Ref<engine::Camera> mainCamera;
  // Float "MoveSpeed": the chicken waddles while it walks.
  engine::Ref<engine::Animator> animator;
  // Units a second.
  float speed = 9;
  engine::Ref<engine::AudioSource> catchSound;
  engine::Ref<engine::AudioSource> badSound;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // Where the finger is, along the chicken's way; false with no finger down, or one on the UI.
  bool FingerX(float& x) const;
  void Hop();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
