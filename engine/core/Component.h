#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

class Object;
class Transform;
class World;

// Which per-frame calls a component type overrides; only those are made.
enum FrameCall : uint8_t {
  kCallsFixedUpdate = 1 << 0,
  kCallsUpdate = 1 << 1,
  kCallsLateUpdate = 1 << 2,
};

// A piece of behaviour attached to an object. The world calls, in this order over its life:
// OnCreate (when its object is first active) → OnEnable (whenever object and component become
// active) → OnStart (once, before its first update) → OnFixedUpdate / OnUpdate / OnLateUpdate
// each frame while enabled → OnDisable → OnDestroy.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  // The registered type name, or the C++ one when the type is not registered.
  std::string typeName() const;
  // The component as messages name it: "Image on 'Canvas/Sun'".
  std::string Describe() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool alive() const { return lifeline_->alive; }
  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

  template <class T>
  T* GetComponent() const;

 public:
  // Lifecycle hooks; public so the world can tell at compile time which ones a type overrides.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class Object;

  Object* object_ = nullptr;
  std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  // Whether OnEnable ran last (and OnDisable has not).
  bool enabledCalled_ = false;
  uint8_t frameCalls_ = 0;
};

// Frame calls a type overrides, found from where its hooks are declared.
template <class T>
constexpr uint8_t FrameCallsOf() {
  uint8_t calls = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>)
    calls |= kCallsFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>)
    calls |= kCallsUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>)
    calls |= kCallsLateUpdate;
  return calls;
}

}  // namespace engine
