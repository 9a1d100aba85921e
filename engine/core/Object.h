/*
 * Holds an object's own data and its components, and answers component lookups on the object, down
 * its subtree or up its ancestors. Components enter through Attach, which stamps them and passes
 * them to the World to be created and enabled. Destruction first clears the lifeline and frees the
 * memory later, so lookups test alive() on each component. The World and Transform are friends
 * because they write the flags and links directly.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentClass.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Made and destroyed only through the World.
class Object {
 public:
  // Constructing an object does not link it into a parent or a scene's root list;
  // World::MakeObject does that.
  Object(World& world, Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return world_; }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Names from the root down, joined by '/': how logs and errors name an object.
  std::string Path() const;

  // The object's own switch. It can be true while activeInHierarchy() is false, because an
  // ancestor is off.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // False from the moment of destruction, though the object's memory stays until World::FreeDead.
  bool alive() const { return lifeline_->alive; }
  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

  // Adds a component; its OnCreate and OnEnable run at once when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move. It stays valid as more components are added, since the list holds
    // pointers and not the components themselves.
    T& result = *component;
    Attach(std::move(component), FrameCallsOf<T>());
    return result;
  }
  // Adds a component made elsewhere (the registry's factories).
  Component& AddComponent(std::unique_ptr<Component> component, uint8_t frameCalls);

  // The first live match in the order of attachment, or null. Destroyed components stay in the
  // list until the end of the frame, so they are skipped.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (!component->alive()) continue;
      if (T* typed = ComponentClass::Cast<T>(component.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
      if (!component->alive()) continue;
      if (T* typed = ComponentClass::Cast<T>(component.get())) result.push_back(typed);
    }
    return result;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // May include components destroyed this frame; check alive() when walking it.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component, uint8_t frameCalls);
  void UpdateActiveInHierarchy();

  World& world_;
  // A pointer, unlike world_, because World::MoveToScene changes it.
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // Creation order across the world, which scans of the world's objects follow.
  uint64_t serial_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  // Shared with handles, so they can still read the flag after the object's memory is gone.
  std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete Object type.
template <class T>
T* Component::GetComponent() const {
  return object().GetComponent<T>();
}

// Depth first, this object before its children. Without includeInactive, an inactive object ends
// the search of its whole branch.
template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (Transform* child : transform_.children()) {
    if (T* found = child->object().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

// Same order and pruning as GetComponentInChildren, but gathers every live match.
template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  if (!includeInactive && !activeInHierarchy_) return result;
  for (T* own : GetComponents<T>()) result.push_back(own);
  for (Transform* child : transform_.children()) {
    for (T* found : child->object().GetComponentsInChildren<T>(includeInactive))
      result.push_back(found);
  }
  return result;
}

// Starts at this object, then climbs to the root; active state is not considered.
template <class T>
T* Object::GetComponentInParent() const {
  for (const Transform* at = &transform_; at; at = at->parent()) {
    if (T* found = at->object().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
