#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"
#include "engine/testing/World.h"

namespace engine::test {

// A harness that also finds the test scenes and prefabs.
inline testing::World::Options TestFolders() {
  testing::World::Options options;
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine"};
  return options;
}

// What the recording components saw, in order, as "object:Hook".
class Journal {
 public:
  static std::vector<std::string>& entries();
  static void Clear() { entries().clear(); }
  static void Add(const std::string& entry) { entries().push_back(entry); }
  // Entries of one object, without the object name.
  static std::vector<std::string> Of(const std::string& object);
  static int Count(const std::string& entry);
};

// Writes every lifecycle call it gets to the journal.
class Recorder : public Behaviour {
 public:
  void OnCreate() override { Add("OnCreate"); }
  void OnEnable() override { Add("OnEnable"); }
  void OnStart() override { Add("OnStart"); }
  void OnFixedUpdate() override { Add("OnFixedUpdate"); }
  void OnUpdate() override { Add("OnUpdate"); }
  void OnLateUpdate() override { Add("OnLateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

  // Authored fields and a handler, for scene and instantiation tests.
  int number = 0;
  float speed = 1;
  std::string label;
  Ref<Object> target;
  Ref<Recorder> peer;
  std::vector<Ref<Object>> targets;
  Callbacks<> onPing;
  void Ping() {
    Add("Ping");
    onPing.Invoke();
  }
  void Say(const std::string& text) { Add("Say " + text); }

  static void Register();

 private:
  void Add(const std::string& hook) { Journal::Add(object().name() + ":" + hook); }
};

// Only updates; to check that components are called only for what they override.
class Counter : public Component {
 public:
  void OnUpdate() override { ++updates; }
  int updates = 0;
  static inline int destroyed = 0;
  ~Counter() override { ++destroyed; }
};

// A harness with the recording components registered and an empty journal.
class RecorderWorldTest : public ::testing::Test {
 protected:
  RecorderWorldTest() {
    Recorder::Register();
    Journal::Clear();
  }
  testing::World harness;
  World& world = harness.world();
};

}  // namespace engine::test
