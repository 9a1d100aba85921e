/*
 * Gives 2D physics tests a small world to build in and a listener that turns contact calls into
 * strings. A test spawns objects, hangs bodies, colliders and a log on them with the helpers, runs
 * frames on the harness, then compares the logged entries with those it expects. The fixture's
 * members depend on their declaration order: the world reference is taken from the harness, and
 * physics is installed into that world.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RegisterPhysics2DComponents.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/World.h"

namespace engine::test {

// Writes every contact call it gets as "trigger enter Other", "collision stay Other", ...;
// `react` runs after each, to act from inside the dispatch.
class ContactLog : public Component, public ContactListener2D {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Note("trigger enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("trigger stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("trigger exit", other); }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    // Stored before Note, so that `react` already finds this collision at the back of `enters`.
    enters.push_back(collision);
    Note("collision enter", *collision.collider);
  }
  void OnCollisionStay2D(const Collision2D& collision) override {
    Note("collision stay", *collision.collider);
  }
  void OnCollisionExit2D(const Collision2D& collision) override {
    Note("collision exit", *collision.collider);
  }

  // The calls other than stays, in order.
  std::vector<std::string> Changes() const {
    std::vector<std::string> result;
    for (const std::string& event : events) {
      // The spaces on both sides keep the match to the middle word: "trigger stay Wall" is
      // dropped, "trigger enter Wall" is kept. An object whose own name contains " stay " would
      // lose its other entries too.
      if (event.find(" stay ") == std::string::npos) result.push_back(event);
    }
    return result;
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  std::vector<std::string> events;
  std::vector<Collision2D> enters;
  std::function<void(const std::string& event, Collider2D& other)> react;

 private:
  void Note(const std::string& what, Collider2D& other) {
    // Written down before `react` runs, so a reaction sees its own event as the last entry. It
    // receives the text without the object's name, such as "trigger enter".
    events.push_back(what + " " + other.object().name());
    if (react) react(what, other);
  }
};

using Events = std::vector<std::string>;

// A headless world with 2D physics and one fixed step per frame.
class Physics2DTest : public ::testing::Test {
 protected:
  static testing::World::Options OneStepPerFrame() {
    testing::World::Options options;
    options.frameStep = 0.02;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine/physics2d"};
    return options;
  }

  // Runs after the member initialisers, so the world exists and physics is installed in it by the
  // time the components are registered.
  Physics2DTest() { RegisterPhysics2DComponents(); }

  Object& Spawn(const std::string& name, Vec2 at, Transform* parent = nullptr) {
    Object& object = world.CreateObject(name, parent);
    object.transform().SetPosition(Vec3(at.x, at.y, 0));
    return object;
  }
  Rigidbody2D& Body(Object& object, BodyType2D type = BodyType2D::Dynamic) {
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetBodyType(type);
    return body;
  }
  BoxCollider2D& Box(Object& object, Vec2 size = Vec2::One(), bool trigger = false) {
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
  }
  CircleCollider2D& Circle(Object& object, float radius = 0.5f, bool trigger = false) {
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(trigger);
    return circle;
  }
  ContactLog& Listen(Object& object) { return object.AddComponent<ContactLog>(); }
  static Vec2 At(const Object& object) {
    const Vec3 position = object.transform().position();
    return {position.x, position.y};
  }
  void MoveTo(Object& object, Vec2 at) { object.transform().SetPosition(Vec3(at.x, at.y, 0)); }

  testing::World harness{OneStepPerFrame()};
  World& world = harness.world();
  Physics2D& physics = Physics2D::Install(world);
};

}  // namespace engine::test
