#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/testing/World.h"

namespace engine::test {

// Writes every contact callback it gets as "object:Callback:other".
class ContactRecorder : public Component, public CollisionListener {
 public:
  static std::vector<std::string>& journal();
  // Entries of one object, without its name.
  static std::vector<std::string> Of(const std::string& object);
  static int Count(const std::string& entry);

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Runs on every enter, trigger or solid, after it is written down.
  std::function<void(Collider& other)> onEnter;
  // The last solid enter, with its pointers cleared.
  Collision lastEnter;

 private:
  void Add(const char* callback, const Collider& other);
};

// A harness with physics installed and helpers that build bodies and colliders.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest();

  Object& Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3::One(),
              bool trigger = false);
  // A box with a body; without gravity unless asked.
  Rigidbody& BodyBox(const std::string& name, const Vec3& position, bool kinematic,
                     bool gravity = false, const Vec3& size = Vec3::One());
  // Records the object's contact callbacks.
  ContactRecorder& Record(Object& object) { return object.AddComponent<ContactRecorder>(); }

  testing::World harness;
  World& world = harness.world();
  PhysicsWorld& physics;
};

}  // namespace engine::test
