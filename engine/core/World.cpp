/*
 * Owns the objects and scenes, and drives every component through its lifecycle: create, enable,
 * start, frame calls, disable, destroy. Attaching a component or activating a hierarchy runs
 * OnCreate and OnEnable at once, while OnStart waits in a queue that Step drains before the frame
 * calls. Instantiate suspends the lifecycle until a copy is complete. Destroying marks things dead
 * and runs their callbacks, but memory goes only in FreeDead at the end of Step, so raw pointers
 * held during a frame stay valid. Component callbacks go through GuardCall, so one that throws is
 * logged and the rest still run.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Objects of a subtree, parents before children; a copy, so callbacks may change the tree.
std::vector<Object*> Subtree(Object& root) {
  std::vector<Object*> result{&root};
  // Breadth first, over a list that grows as it is walked: A with children B and C, and D under B,
  // gives A, B, C, D. An index is used because push_back may move the elements.
  for (size_t i = 0; i < result.size(); ++i) {
    for (Transform* child : result[i]->transform().children()) result.push_back(&child->object());
  }
  return result;
}

constexpr const char* kFrameCallNames[] = {"OnFixedUpdate", "OnUpdate", "OnLateUpdate"};

}  // namespace

World::World() {
  // An active scene must exist from the start, since CreateObject without a parent dereferences
  // it.
  activeScene_ = &CreateScene("Untitled");
}

World::~World() {
  for (const auto& scene : scenes_) {
    // The roots are copied because callbacks run by KillObject may create or move root objects.
    for (Object* root : std::vector<Object*>(scene->roots_)) KillObject(*root);
  }
  FreeDead();
}

// Runs the call and logs whatever it throws, with the component's type and, for standard
// exceptions, its path. Returns false when something was thrown. A null component leaves those
// details out.
template <class F>
bool World::GuardCall(const Component* component, std::string_view what, F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Error((component ? component->typeName() + "." : std::string()) + std::string(what) +
               (component ? " on '" + component->object().Path() + "'" : std::string()) +
               " threw: " + error.what());
  } catch (...) {
    Log::Error((component ? component->typeName() + "." : std::string()) + std::string(what) +
               " threw an exception");
  }
  return false;
}

// The entry for callers in other files, which cannot use the template defined here.
bool World::Guard(const Component* component, std::string_view what,
                  const std::function<void()>& fn) {
  return GuardCall(component, what, fn);
}

// --- Objects -------------------------------------------------------------------------------

Object& World::CreateObject(std::string name, Transform* parent) {
  // A child always joins its parent's scene, even when another scene is active.
  return MakeObject(std::move(name), parent ? parent->object().scene() : *activeScene_, parent);
}

Object& World::CreateObject(std::string name, Scene& scene) {
  return MakeObject(std::move(name), scene, nullptr);
}

Object& World::MakeObject(std::string name, Scene& scene, Transform* parent) {
  objects_.push_back(std::make_unique<Object>(*this, scene, std::move(name)));
  Object& object = *objects_.back();
  // The cached matrix starts as identity, which would be wrong under a moved parent.
  object.transform_.dirty_ = true;
  if (parent) {
    object.transform_.parent_ = parent;
    parent->children_.push_back(&object.transform_);
  } else {
    scene.roots_.push_back(&object);
  }
  // While the lifecycle is suspended the object stays inactive, and ResumeLifecycle works out the
  // real flag. The object's own flag needs no test, as it starts true.
  object.activeInHierarchy_ =
      lifecycleSuspended_ == 0 && (!parent || parent->object().activeInHierarchy());
  return object;
}

void World::Destroy(Object& object) {
  KillObject(object);
}

void World::Destroy(Object& object, double seconds) {
  // Measured on the world clock: at time 10, a delay of 2.5 is due at 12.5, and the first Step to
  // reach that time destroys the object.
  delayedDestroys_.push_back({&object, clock_.time() + seconds});
}

void World::Destroy(Component& component) {
  KillComponent(component);
}

void World::KillObject(Object& object) {
  if (!object.alive()) return;
  const std::vector<Object*> doomed = Subtree(object);
  // The whole subtree is marked dead before any callback runs, so handles to any part of it
  // already read as absent in OnDisable and OnDestroy.
  for (Object* each : doomed) {
    each->lifeline_->alive = false;
    for (const auto& component : each->components_) component->lifeline_->alive = false;
  }
  for (Object* each : doomed) {
    each->activeInHierarchy_ = false;
    // Walked by index because OnDisable may add components and move the list's storage.
    for (size_t i = 0; i < each->components_.size(); ++i) CallDisable(*each->components_[i]);
  }
  for (Object* each : doomed) {
    for (size_t i = 0; i < each->components_.size(); ++i) {
      Component& component = *each->components_[i];
      // OnDestroy is only for components that had OnCreate; one that never became active goes
      // without either.
      if (component.created_) GuardCall(&component, "OnDestroy", [&] { component.OnDestroy(); });
      // Observers are told here even for components that were never enabled. For an enabled one
      // this comes after the notice from CallDisable, so observers must accept repeats.
      for (const auto& observer : stopObservers_) observer(component);
    }
  }
  anyDead_ = true;
}

void World::KillComponent(Component& component) {
  if (!component.alive()) return;
  component.lifeline_->alive = false;
  CallDisable(component);
  if (component.created_) GuardCall(&component, "OnDestroy", [&] { component.OnDestroy(); });
  for (const auto& observer : stopObservers_) observer(component);
  anyDead_ = true;
}

void World::DontDestroyOnLoad(Object& object) {
  // Only roots can change scene, so the whole tree the object belongs to is moved.
  MoveToScene(object.transform().root().object(), persistentScene());
}

void World::MoveToScene(Object& root, Scene& scene) {
  if (root.scene_ == &scene || root.transform().parent()) return;
  // SetRoot works on the list of the object's current scene, so the object must leave the old list
  // before scene_ changes and join the new one after.
  SetRoot(root, false);
  for (Object* each : Subtree(root)) each->scene_ = &scene;
  SetRoot(root, true);
}

void World::SetRoot(Object& object, bool isRoot) {
  auto& roots = object.scene_->roots_;
  if (isRoot) {
    roots.push_back(&object);
  } else {
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
  }
}

// --- Instantiation ---------------------------------------------------------------------------

Object& World::Instantiate(const Object& original, Transform* parent, bool worldPositionStays) {
  Scene& scene = parent ? parent->object().scene() : *activeScene_;
  // Keeps OnCreate and OnEnable from running on a copy whose fields and place in the tree are not
  // set yet.
  SuspendLifecycle();
  CloneMap clones;
  Object& copy = CloneTree(original, scene, nullptr, clones);
  // Fields are copied only after the whole tree is cloned, so the map handed to each field copy
  // already holds every pair of original and clone.
  for (const auto& pair : clones.components()) {
    const Component& from = *pair.first;
    Component& to = *pair.second;
    const ComponentType* type = ComponentRegistry::Global().Find(from);
    // The type is found for each pair, since CloneTree adds only components whose type is
    // registered.
    for (const FieldInfo& field : type->fields) {
      GuardCall(&to, "copy of field " + field.name, [&] { field.copy(from, to, clones); });
    }
  }
  // The copy is still a root here, so its local pose is its world pose. With an original at local
  // x 2 under a plain parent at x 5, the copy is placed at 7 and SetParent keeps it there;
  // otherwise it keeps local x 2 under the new parent.
  if (worldPositionStays) {
    copy.transform().SetPositionAndRotation(original.transform().position(),
                                            original.transform().rotation());
    copy.transform().SetLocalScale(original.transform().lossyScale());
  }
  copy.transform().SetParent(parent, worldPositionStays);
  ResumeLifecycle({&copy});
  return copy;
}

Object& World::Instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                           Transform* parent) {
  // Suspensions nest: the inner Instantiate only lowers the count from 2 to 1, so callbacks wait
  // until the position and rotation below are set.
  SuspendLifecycle();
  Object& copy = Instantiate(original, parent, false);
  copy.transform().SetPositionAndRotation(position, rotation);
  ResumeLifecycle({&copy});
  return copy;
}

Object& World::CloneTree(const Object& original, Scene& scene, Transform* parent,
                         CloneMap& clones) {
  Object& copy = MakeObject(original.name(), scene, parent);
  clones.Add(original, copy);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  const Transform& from = original.transform();
  // Written past the setters; MakeObject has already marked the cached matrix stale.
  copy.transform_.localPosition_ = from.localPosition();
  copy.transform_.localRotation_ = from.localRotation();
  copy.transform_.localScale_ = from.localScale();
  for (const auto& component : original.components()) {
    if (!component->alive()) continue;
    const ComponentType* type = ComponentRegistry::Global().Find(*component);
    if (!type) {
      Log::Error("Cannot copy " + component->typeName() + " on '" + original.Path() +
                 "': its type is not registered");
      continue;
    }
    // Runs no callbacks, as OnAttached returns early while the lifecycle is suspended.
    Component& made = copy.AddComponent(type->create(), type->frameCalls);
    // Set before the lifecycle resumes, so a component disabled in the original gets no OnEnable
    // in the copy.
    made.enabled_ = component->enabled_;
    clones.Add(*component, made);
  }
  for (const Transform* child : from.children()) {
    if (child->object().alive()) CloneTree(child->object(), scene, &copy.transform_, clones);
  }
  return copy;
}

// --- Lifecycle -------------------------------------------------------------------------------

void World::OnAttached(Component& component) {
  for (int call = 0; call < 3; ++call) {
    // Bit 0 stands for fixed update, bit 1 for update and bit 2 for late update: a mask of 5 joins
    // lists 0 and 2. This happens even while suspended, because RunFrameCall skips components that
    // have not started.
    if (component.frameCalls_ & (1 << call)) frameCallers_[call].push_back(&component);
  }
  if (lifecycleSuspended_ > 0 || !component.object().activeInHierarchy()) return;
  CallCreate(component);
  // Checked again because OnCreate may have destroyed or disabled the component, or deactivated
  // its object.
  if (component.alive() && component.enabled_ && component.object().activeInHierarchy())
    CallEnable(component);
}

void World::ResumeLifecycle(const std::vector<Object*>& roots) {
  if (--lifecycleSuspended_ > 0) return;
  // Three full passes: every flag is settled before the first OnCreate, and OnCreate has been run
  // across the roots before the first OnEnable, so OnEnable can rely on its neighbours being set
  // up.
  for (Object* root : roots) SetActiveFlags(*root);
  for (Object* root : roots) CreateComponents(*root);
  for (Object* root : roots) EnableComponents(*root);
}

void World::SetActiveFlags(Object& root) {
  for (Object* object : Subtree(root)) {
    const Transform* parent = object->transform().parent();
    // Reads the parent's new flag, which is ready because Subtree lists parents first.
    object->activeInHierarchy_ =
        object->alive() && object->activeSelf_ && (!parent || parent->object().activeInHierarchy_);
  }
}

void World::OnHierarchyActivated(Object& root) {
  // ResumeLifecycle sets the flags and runs the callbacks later for the roots it is given.
  if (lifecycleSuspended_ > 0) return;
  SetActiveFlags(root);
  CreateComponents(root);
  EnableComponents(root);
}

void World::OnHierarchyDeactivated(Object& root) {
  if (lifecycleSuspended_ > 0) return;
  for (Object* object : Subtree(root)) {
    // Branches that were already inactive had their OnDisable earlier.
    if (!object->activeInHierarchy_) continue;
    object->activeInHierarchy_ = false;
    for (size_t i = 0; i < object->components_.size(); ++i) CallDisable(*object->components_[i]);
  }
}

void World::CreateComponents(Object& root) {
  for (Object* object : Subtree(root)) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      // The flag and life are tested for each component, since an earlier OnCreate may have
      // deactivated or destroyed what follows.
      if (object->activeInHierarchy_ && component.alive() && !component.created_)
        CallCreate(component);
    }
  }
}

void World::EnableComponents(Object& root) {
  for (Object* object : Subtree(root)) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (object->activeInHierarchy_ && component.alive() && component.created_ &&
          component.enabled_)
        CallEnable(component);
    }
  }
}

void World::CallCreate(Component& component) {
  // Set before the call, so a change of active state inside OnCreate cannot run it again. It stays
  // set if OnCreate throws.
  component.created_ = true;
  GuardCall(&component, "OnCreate", [&] { component.OnCreate(); });
}

void World::CallEnable(Component& component) {
  // enabledCalled_ pairs OnEnable with OnDisable: a second enable without a disable between them
  // does nothing.
  if (!component.alive() || component.enabledCalled_ || !component.created_) return;
  component.enabledCalled_ = true;
  // Queued again on each enable until started, so a component switched off before its first start
  // gets another chance.
  if (!component.started_) pendingStarts_.emplace_back(&component);
  GuardCall(&component, "OnEnable", [&] { component.OnEnable(); });
}

void World::CallDisable(Component& component) {
  // Being dead is no reason to stop here: the kill functions clear the lifeline before they call
  // this.
  if (!component.enabledCalled_) return;
  component.enabledCalled_ = false;
  GuardCall(&component, "OnDisable", [&] { component.OnDisable(); });
  for (const auto& observer : stopObservers_) observer(component);
}

// --- Finding ---------------------------------------------------------------------------------

Object* World::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& object : objects_) {
      // The root may itself be inactive. A root without an active match does not end the search,
      // as another root may share its name.
      if (!object->alive() || object->transform().parent() || object->name() != rootName) continue;
      // For "A/B/C" the root is A and "B/C" is looked up below it.
      Transform* found = object->transform().Find(nameOrPath.substr(slash + 1));
      if (found && found->object().activeInHierarchy()) return &found->object();
    }
    return nullptr;
  }
  for (const auto& object : objects_) {
    if (object->alive() && object->activeInHierarchy() && object->name() == nameOrPath)
      return object.get();
  }
  return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->alive() && object->activeInHierarchy() && object->CompareTag(tag))
      return object.get();
  }
  return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> result;
  for (const auto& object : objects_) {
    if (object->alive() && object->activeInHierarchy() && object->CompareTag(tag))
      result.push_back(object.get());
  }
  return result;
}

// --- Scenes ----------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(nextSceneHandle_++, std::move(name)));
  return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->loaded_ && scene->name() == name) return scene.get();
  }
  return nullptr;
}

Scene* World::FindScene(int handle) const {
  for (const auto& scene : scenes_) {
    if (scene->loaded_ && scene->handle() == handle) return scene.get();
  }
  return nullptr;
}

Scene& World::persistentScene() {
  // Made on first use, so a world that keeps nothing across loads has no such scene.
  if (!persistentScene_) persistentScene_ = &CreateScene("DontDestroyOnLoad");
  return *persistentScene_;
}

void World::UnloadScene(Scene& scene) {
  if (!scene.loaded_) return;
  for (Object* root : std::vector<Object*>(scene.roots_)) KillObject(*root);
  // The scene's memory stays until FreeDead, after its dead roots have been taken off its list.
  scene.loaded_ = false;
  if (activeScene_ == &scene) {
    activeScene_ = nullptr;
    for (const auto& other : scenes_) {
      if (other->loaded_ && other.get() != persistentScene_) {
        activeScene_ = other.get();
        break;
      }
    }
    // Until another scene is loaded or made active, new objects go to the persistent scene.
    if (!activeScene_) activeScene_ = &persistentScene();
  }
}

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> result;
  for (const auto& scene : scenes_) {
    if (scene->loaded_ && scene.get() != persistentScene_) result.push_back(scene.get());
  }
  return result;
}

// --- Frame -----------------------------------------------------------------------------------

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  hooks_[phase].push_back(std::move(hook));
}

void World::AddStopObserver(std::function<void(Component&)> observer) {
  stopObservers_.push_back(std::move(observer));
}

void World::Step(double realDeltaSeconds) {
  const int fixedSteps = clock_.BeginFrame(realDeltaSeconds);
  RunHooks(FramePhase::SceneLoading);
  RunHooks(FramePhase::Input);
  // Starts run before the fixed steps, so components made by the hooks above can take part in
  // them.
  RunPendingStarts();
  for (int step = 0; step < fixedSteps; ++step) {
    clock_.EnterFixedStep();
    RunFrameCall(kCallsFixedUpdate);
    RunHooks(FramePhase::FixedStep);
    clock_.LeaveFixedStep();
  }
  RunDelayedDestroys();
  // Run again for components enabled during the fixed steps or by the destroys above, so they
  // start before this frame's update.
  RunPendingStarts();
  RunFrameCall(kCallsUpdate);
  RunHooks(FramePhase::Sequences);
  RunFrameCall(kCallsLateUpdate);
  RunHooks(FramePhase::Animation);
  RunHooks(FramePhase::Render);
  RunHooks(FramePhase::EndOfFrame);
  FreeDead();
}

void World::RunHooks(FramePhase phase) {
  auto it = hooks_.find(phase);
  if (it == hooks_.end()) return;
  for (size_t i = 0; i < it->second.size(); ++i) it->second[i]();
}

void World::RunPendingStarts() {
  // Repeats until the queue is empty: an OnStart that enables new components gets them started in
  // this same call.
  while (!pendingStarts_.empty()) {
    const std::vector<Ref<Component>> batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* component = ref.get();
      // A component disabled since it was queued is dropped, and CallEnable queues it again. The
      // started_ test covers one queued twice.
      if (!component || component->started_ || !component->enabledCalled_) continue;
      component->started_ = true;
      GuardCall(component, "OnStart", [&] { component->OnStart(); });
    }
  }
}

void World::RunFrameCall(FrameCall call) {
  const int index = call == kCallsFixedUpdate ? 0 : call == kCallsUpdate ? 1 : 2;
  std::vector<Component*>& callers = frameCallers_[index];
  // Fixed up front, so components added during the pass are left for a later one. Indexing stays
  // valid when the list grows, and entries are removed only in FreeDead.
  const size_t count = callers.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = callers[i];
    if (!component->enabledCalled_ || !component->started_ || !component->alive()) continue;
    try {
      switch (call) {
        case kCallsFixedUpdate:
          component->OnFixedUpdate();
          break;
        case kCallsUpdate:
          component->OnUpdate();
          break;
        case kCallsLateUpdate:
          component->OnLateUpdate();
          break;
      }
    } catch (...) {
      // Rethrows the exception being handled inside GuardCall, which logs it with the component's
      // name; the loop then goes on.
      GuardCall(component, kFrameCallNames[index], [] { throw; });
    }
  }
}

void World::RunDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  const double now = clock_.time();
  std::vector<Object*> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
    // The target was already destroyed some other way.
    if (!entry.object) return true;
    if (entry.due > now) return false;
    due.push_back(entry.object.get());
    return true;
  });
  // Done after the erase, because callbacks may schedule new destroys and change the list. The raw
  // pointers hold, as nothing is freed before FreeDead.
  for (Object* object : due) KillObject(*object);
}

void World::FreeDead() {
  if (!anyDead_) return;
  anyDead_ = false;
  // These lists hold raw pointers and the test reads through them, so they are trimmed before the
  // components are freed.
  for (auto& callers : frameCallers_) {
    std::erase_if(callers, [](const Component* component) { return !component->alive(); });
  }
  for (const auto& object : objects_) {
    if (object->alive()) {
      std::erase_if(object->components_, [](const auto& c) { return !c->alive(); });
      continue;
    }
    Transform* parent = object->transform_.parent_;
    if (!parent) {
      SetRoot(*object, false);
    } else if (parent->object().alive()) {
      parent->RemoveChild(object->transform_);
    }
  }
  std::erase_if(objects_, [](const auto& object) { return !object->alive(); });
  std::erase_if(scenes_, [this](const auto& scene) {
    // The active scene is kept even when unloaded and empty, because activeScene_ still points to
    // it.
    return !scene->loaded_ && scene->roots_.empty() && scene.get() != activeScene_;
  });
}

}  // namespace engine
