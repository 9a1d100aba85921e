#pragma once

#include "engine/core/Ref.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The bird: gravity pulls it down, a tap lifts it, and its body meets letters and tubes.
class FlappyBirdMover : public engine::Behaviour, public engine::CollisionListener {
 public:
  // Kinematic until play starts.
  engine::Ref<engine::Rigidbody> rg;
  float flyForce = 50;
  bool isPlaying = false;
  // A wing beat to hear and see with each flap: the bird's rig flies while play runs and beats
  // once at a flap (bool "Flying", trigger "Flap").
  engine::Ref<engine::AudioSource> flapAudio;
  engine::Ref<engine::Animator> animator;

  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void StartPlaying();
  // One flap: the force acts over the next physics step, on top of the bird's velocity.
  void MousePressed();

 private:
  // A tap this frame that flies: while the game runs (not paused) and not on the UI.
  bool Tapped() const;
  void HitObstacle(engine::Object& part, const engine::Vec3& at);
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
