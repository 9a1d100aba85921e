#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/CollisionListener.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// A trigger around the hole that pulls the carriers and objects in it towards the hole while a
// finger moves it. Bodies are held by handle: one destroyed meanwhile is skipped and dropped.
class Magnet : public engine::Component, public engine::CollisionListener {
 public:
  static inline engine::Ref<Magnet> Instance;

  float magnetForce = 100;
  std::vector<engine::Ref<engine::Rigidbody>> affectedRigidbodies;
  engine::Ref<engine::Transform> magnet;

  void OnCreate() override;
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Each body is held once, however many of its colliders are inside.
  void AddToMagnetField(engine::Rigidbody& rb);
  void RemoveFromMagnetField(engine::Rigidbody& rb);

 private:
  // The body of a carrier or an ordinary object, while the game is on.
  static engine::Rigidbody* Pullable(engine::Collider& other);
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
