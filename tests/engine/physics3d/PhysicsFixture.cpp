/*
 * Turns contact callbacks into text entries and builds the boxes and bodies the physics tests act
 * on. Callbacks go through Add into one journal shared by all recorders, so entries of different
 * objects stay in the order they happened. Tests read it back with Of or Count; the entries hold
 * names instead of pointers, so they stay readable after the objects are gone.
 */
#include "PhysicsFixture.h"

#include <algorithm>

namespace engine::test {

std::vector<std::string>& ContactRecorder::journal() {
  static std::vector<std::string> entries;
  return entries;
}

std::vector<std::string> ContactRecorder::Of(const std::string& object) {
  std::vector<std::string> result;
  // The colon ends the name, so asking for "box" does not pick up entries of "box2".
  const std::string prefix = object + ":";
  for (const std::string& entry : journal()) {
    if (entry.rfind(prefix, 0) == 0) result.push_back(entry.substr(prefix.size()));
  }
  return result;
}

int ContactRecorder::Count(const std::string& entry) {
  return static_cast<int>(std::count(journal().begin(), journal().end(), entry));
}

void ContactRecorder::OnCollisionEnter(const Collision& collision) {
  Add("CollisionEnter", *collision.collider);
  lastEnter = collision;
  // The colliders and the body may be destroyed before a test reads this copy, so the pointers are
  // dropped and the plain values stay.
  lastEnter.collider = lastEnter.thisCollider = nullptr;
  lastEnter.rigidbody = nullptr;
  if (onEnter) onEnter(*collision.collider);
}

void ContactRecorder::OnCollisionStay(const Collision& collision) {
  Add("CollisionStay", *collision.collider);
}

void ContactRecorder::OnCollisionExit(const Collision& collision) {
  Add("CollisionExit", *collision.collider);
}

void ContactRecorder::OnTriggerEnter(Collider& other) {
  Add("TriggerEnter", other);
  if (onEnter) onEnter(other);
}

void ContactRecorder::OnTriggerStay(Collider& other) {
  Add("TriggerStay", other);
}

void ContactRecorder::OnTriggerExit(Collider& other) {
  Add("TriggerExit", other);
}

void ContactRecorder::Add(const char* callback, const Collider& other) {
  journal().push_back(object().name() + ":" + callback + ":" + other.object().name());
}

PhysicsTest::PhysicsTest() : physics(PhysicsWorld::Install(harness.world())) {
  // The journal is static and outlives a test, so entries left by the previous one are cleared
  // here.
  ContactRecorder::journal().clear();
}

Object& PhysicsTest::Box(const std::string& name, const Vec3& position, const Vec3& size,
                         bool trigger) {
  Object& object = world.CreateObject(name);
  object.transform().SetPosition(position);
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  return object;
}

Rigidbody& PhysicsTest::BodyBox(const std::string& name, const Vec3& position, bool kinematic,
                                bool gravity, const Vec3& size) {
  Object& object = Box(name, position, size);
  Rigidbody& body = object.AddComponent<Rigidbody>();
  body.SetKinematic(kinematic);
  body.SetUseGravity(gravity);
  return body;
}

}  // namespace engine::test
