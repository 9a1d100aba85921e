#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Belmun {
class PlatformerLevelManager;
}

class LevelGenerator;

// The platformer's runner: it runs forward by itself on its character controller, jumps on a
// tap while it stands on ground, collects the letters it runs into, and is put back on the
// course when it falls far below it.
class PlatformerCController : public engine::Behaviour, public engine::CollisionListener {
 public:
  // Bit n for layer n.
  int groundLayer = 0;
  float runSpeed = 6;
  // Upward speed at the start of a jump.
  float jumpHeight = 18;
  float gravity = 20;
  float verticalVelocity = 0;
  engine::Ref<com::Orblin::Verdanta::MiniGames::Belmun::PlatformerLevelManager> levelManager;
  engine::Ref<LevelGenerator> levelGenerator;
  engine::Ref<engine::AudioSource> jumpSound;

  engine::Vec3 move;
  bool isGrounded = false;
  bool isResseting = false;

  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Back above the platform the runner fell from, or ahead of the course.
  void ResetPlayerPosition();

 private:
  bool TappedToJump() const;

  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::CharacterController> controller_;
};
