#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"

class HookMovement;

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Belmun {

class MinerLevelManager;

// On the claw, beside its trigger: grabs the first thing the claw touches, which slows the claw
// and turns it back up, and delivers it at the trigger named "EndStop" near the top.
class HookAttact : public engine::Component, public engine::ContactListener2D {
 public:
  // What a grabbed object hangs from.
  engine::Ref<engine::Transform> itemHolder;
  bool itemAttached = false;
  // The grabbed object's name.
  std::string CurrentAttached;
  engine::Ref<HookMovement> hookMovement;
  engine::Ref<MinerLevelManager> minerlevelManager;
  // Played when the claw closes on something.
  engine::Ref<engine::AudioSource> grabSound;

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Grab(engine::Object& item);
  void Deliver();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
