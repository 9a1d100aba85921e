#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"

namespace engine {
class Animator;
class AudioSource;
class Object;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
class RopeLevelManager;
}

// A trigger where falling letters end: the duck's mouth (tagged "target") eats them, anything
// else (the ground, the edges of the screen) loses them.
class LetterTrash : public engine::Component, public engine::ContactListener2D {
 public:
  engine::Ref<com::Orblin::Verdanta::MiniGames::Quarnel::RopeLevelManager> levelManager;
  // The duck, the object tagged "Player", with its animator and its eating sound.
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> audioSource;

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Eat(engine::Object& letter);
  void Lose(engine::Object& letter);
};
