#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentClass.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/time/Clock.h"

namespace engine {

// The points of a frame where engine systems (input, scenes, physics, sequences, tweens,
// rendering) run, in frame order. Component calls sit between them:
// SceneLoading → Input → [fixed update → FixedStep]×n → update → Sequences → late update →
// Animation → Render → EndOfFrame → deferred destroys.
enum class FramePhase { SceneLoading, Input, FixedStep, Sequences, Animation, Render, EndOfFrame };

// Owns every object and scene, runs the component lifecycle and the frame.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Objects -----------------------------------------------------------------------------
  // A new object in the active scene, under `parent` when given (in the parent's scene).
  Object& CreateObject(std::string name, Transform* parent = nullptr);
  Object& CreateObject(std::string name, Scene& scene);
  // Dead at once: handles read as absent, OnDisable and OnDestroy run now; memory goes at the
  // end of the frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Destroys after `seconds` of game time.
  void Destroy(Object& object, double seconds);
  // A deep copy of `original` and its children; references inside the copy point into the copy.
  Object& Instantiate(const Object& original, Transform* parent = nullptr,
                      bool worldPositionStays = false);
  Object& Instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                      Transform* parent = nullptr);
  // Moves the root of `object` (and its children) to the scene that survives scene loads.
  void DontDestroyOnLoad(Object& object);
  void MoveToScene(Object& root, Scene& scene);

  // --- Finding -----------------------------------------------------------------------------
  // The first active object with that name (or '/'-separated path from a root).
  Object* Find(std::string_view nameOrPath) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  // By component type or by any interface a component implements, in the order of their
  // objects' creation, then of the components on an object. The world keeps a list of the
  // components of each type searched for, so a search does not scan every object.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The same into `found`, emptied first: a search made every frame reuses its buffer.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const;
  // The same as components, for a search by interface that needs the component too.
  template <class T>
  void FindComponentsOfType(std::vector<Component*>& found, bool includeInactive = false) const;

  // --- Scenes ------------------------------------------------------------------------------
  Scene& CreateScene(std::string name);
  Scene* FindScene(std::string_view name) const;
  Scene* FindScene(int handle) const;
  Scene& activeScene() const { return *activeScene_; }
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  Scene& persistentScene();
  // Destroys every object of the scene (OnDisable, then OnDestroy) and forgets the scene.
  void UnloadScene(Scene& scene);
  std::vector<Scene*> loadedScenes() const;

  // Builds objects without running their lifecycle: scene loading and instantiation create a
  // whole tree first, then run every creation, then every enable.
  void SuspendLifecycle() { ++lifecycleSuspended_; }
  void ResumeLifecycle(const std::vector<Object*>& roots);

  // --- Frame -------------------------------------------------------------------------------
  void Step(double realDeltaSeconds);
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  void AddPhaseHook(FramePhase phase, std::function<void()> hook);
  // Told whenever a component stops (disabled or destroyed), so its sequences and tweens end.
  void AddStopObserver(std::function<void(Component&)> observer);

  // Runs a callback of `component`, logging (not propagating) what it throws.
  bool Guard(const Component* component, std::string_view what, const std::function<void()>& fn);

  // --- Services ----------------------------------------------------------------------------
  template <class T>
  void SetService(std::shared_ptr<T> service) {
    services_[typeid(T)] = std::move(service);
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T& Service() const;

  size_t objectCount() const { return objects_.size(); }
  // Changes whenever a component is added or destroyed anywhere, so caches of lookups can tell
  // when to look again.
  uint64_t componentsVersion() const { return componentsVersion_; }

 private:
  friend class Object;
  friend class Component;
  friend class Transform;

  Object& MakeObject(std::string name, Scene& scene, Transform* parent);
  void OnAttached(Component& component);
  void OnHierarchyActivated(Object& root);
  void OnHierarchyDeactivated(Object& root);
  void CreateComponents(Object& root);
  void EnableComponents(Object& root);
  void CallCreate(Component& component);
  void CallEnable(Component& component);
  void CallDisable(Component& component);
  void KillComponent(Component& component);
  void KillObject(Object& object);
  void SetRoot(Object& object, bool isRoot);
  void RunPendingStarts();
  void RunFrameCall(FrameCall call);
  void RunHooks(FramePhase phase);
  void RunDelayedDestroys();
  void FreeDead();
  Object& CloneTree(const Object& original, Scene& scene, Transform* parent, CloneMap& clones);
  void SetActiveFlags(Object& root);
  template <class F>
  bool GuardCall(const Component* component, std::string_view what, F&& call);

  // The components that are a T, from the first search for T on.
  struct TypeRegistry {
    bool (*matches)(Component&);
    std::vector<Component*> members;  // in scan order, dead ones until the end of the frame
  };
  static size_t NextRegistryIndex();
  template <class T>
  static size_t RegistryIndex() {
    static const size_t index = NextRegistryIndex();
    return index;
  }
  template <class T>
  const std::vector<Component*>& Registry() const;
  const std::vector<Component*>& BuildRegistry(size_t index, bool (*matches)(Component&)) const;
  void AddToRegistries(Component& component);
  static bool ScansBefore(const Component* a, const Component* b);
  static bool Found(const Component& component, bool includeInactive) {
    return component.alive() && (includeInactive || component.object().activeInHierarchy());
  }

  Clock clock_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  int nextSceneHandle_ = 1;
  int lifecycleSuspended_ = 0;
  bool anyDead_ = false;
  uint64_t componentsVersion_ = 1;
  uint64_t nextObjectSerial_ = 1;
  uint64_t nextComponentSerial_ = 1;

  std::vector<Component*> frameCallers_[3];
  std::vector<Ref<Component>> pendingStarts_;
  struct DelayedDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::map<FramePhase, std::vector<std::function<void()>>> hooks_;
  std::vector<std::function<void(Component&)>> stopObservers_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  // By RegistryIndex; none for a type this world was never asked for.
  mutable std::vector<std::unique_ptr<TypeRegistry>> registries_;
};

template <class T>
const std::vector<Component*>& World::Registry() const {
  const size_t index = RegistryIndex<T>();
  if (index < registries_.size() && registries_[index]) return registries_[index]->members;
  return BuildRegistry(
      index, [](Component& component) { return ComponentClass::Cast<T>(&component) != nullptr; });
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* component : Registry<T>()) {
    if (Found(*component, includeInactive)) return ComponentClass::Cast<T>(component);
  }
  return nullptr;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& found, bool includeInactive) const {
  found.clear();
  for (Component* component : Registry<T>()) {
    if (Found(*component, includeInactive)) found.push_back(ComponentClass::Cast<T>(component));
  }
}

template <class T>
void World::FindComponentsOfType(std::vector<Component*>& found, bool includeInactive) const {
  found.clear();
  for (Component* component : Registry<T>()) {
    if (Found(*component, includeInactive)) found.push_back(component);
  }
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  FindObjectsOfType(found, includeInactive);
  return found;
}

template <class T>
T& World::Service() const {
  T* service = FindService<T>();
  if (!service) throw std::logic_error(std::string("missing engine service ") + typeid(T).name());
  return *service;
}

}  // namespace engine
