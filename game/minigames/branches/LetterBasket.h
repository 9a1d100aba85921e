#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class AudioSource;
class Camera;
class Object;
class ParticleSystem;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Belmun {

class BranchesLevelManager;

// The basket under the tree: a tap on a letter hanging from a "Gold" place sends it hopping
// into the basket, which then reports it to the level manager by the letter's name.
class LetterBasket : public engine::Behaviour {
 public:
  engine::Ref<BranchesLevelManager> levelManager;
  // Taps are read through it; the scene's main camera when empty.
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::AudioSource> catchSound;
  engine::Ref<engine::ParticleSystem> catchParticles;
  // Seconds of a letter's hop into the basket.
  float flightTime = 0.6f;
  // Height of the hop above the straight way, in world units.
  float hopHeight = 2.5f;

  void OnStart() override;
  void OnUpdate() override;

  // Takes the letter off its place and sends it into the basket.
  void Catch(engine::Object& letter);

 private:
  // The hanging letter under a tap this frame, if any.
  engine::Object* TappedLetter() const;
  void Caught(engine::Object& letter);
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
