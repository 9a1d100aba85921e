/*
 * Queues scene loads and unloads, runs them in the frame's scene loading phase, and builds prefab
 * templates on demand. Async calls add to requests_, which RunRequests takes in order, completing
 * each operation after its work; LoadScene skips the queue. Scenes and prefabs are both read by
 * Read and built by a SceneFile, whose callback re-enters Prefab for nested prefabs, so prefabs_
 * and loading_ are shared by the whole recursion. Without the hook that Install adds, queued
 * requests would not run.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"

namespace engine {

SceneManager& SceneManager::Install(World& world) {
  if (SceneManager* existing = world.FindService<SceneManager>()) return *existing;
  auto manager = std::make_shared<SceneManager>(world);
  SceneManager& result = *manager;
  world.SetService(manager);
  world.AddPhaseHook(FramePhase::SceneLoading, [&result] { result.RunRequests(); });
  return result;
}

bool SceneManager::Read(SceneFile& file, std::string_view kind, std::string_view folder,
                        const std::string& name, const std::string& asker) const {
  // Folder "prefabs" and name "Door" give "prefabs/Door.json".
  const auto asset = world_.Service<AssetStore>().Read(std::string(folder) + "/" + name + ".json",
                                                       {kind, name, asker});
  return asset && file.Read(asset->bytes, asset->source);
}

bool SceneManager::Exists(const std::string& name) const {
  return world_.Service<AssetStore>().Exists("scenes/" + name + ".json");
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode,
                                            CodePlace asker) {
  AsyncOperation operation;
  // The queued copy shares its state with the returned one, so the caller sees it complete. The
  // handle 0 is not read for a load.
  requests_.push_back(Request{true, name, mode, 0, operation, AssetRequest::CodeAt(asker)});
  return operation;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode, CodePlace asker) {
  return Load(name, mode, AssetRequest::CodeAt(asker));
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  if (Scene* scene = GetSceneByName(name)) return UnloadSceneAsync(*scene);
  Log::Error("Cannot unload scene \"" + name + "\": it is not loaded");
  AsyncOperation operation;
  // Returned already finished and failed, so code waiting for it does not wait forever.
  operation.Complete(false);
  return operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene& scene) {
  // Matches by handle, not name, and finds only unloads still queued, since RunRequests empties
  // the list before it runs them.
  for (const Request& request : requests_) {
    if (!request.load && request.sceneHandle == scene.handle()) return request.operation;
  }
  AsyncOperation operation;
  requests_.push_back(
      Request{false, scene.name(), LoadSceneMode::Additive, scene.handle(), operation, {}});
  return operation;
}

void SceneManager::RunRequests() {
  // Requests made while these run wait for the next frame.
  std::vector<Request> batch = std::move(requests_);
  // A moved-from vector has no guaranteed content; clearing it makes sure new requests start from
  // an empty queue.
  requests_.clear();
  for (Request& request : batch) {
    if (request.load) {
      request.operation.Complete(Load(request.name, request.mode, request.asker));
      continue;
    }
    // The request holds a handle because the scene may be gone by now, for example replaced by a
    // Single load earlier in the batch; the operation then completes as failed.
    Scene* scene = world_.FindScene(request.sceneHandle);
    if (scene) Unload(*scene);
    request.operation.Complete(scene != nullptr);
  }
}

bool SceneManager::Load(const std::string& name, LoadSceneMode mode, const std::string& asker) {
  SceneFile loader(world_, [this](const std::string& prefab, const std::string& place) {
    return Prefab(prefab, place);
  });
  if (!Read(loader, "Scene", "scenes", name, asker)) return false;  // replaces nothing
  if (mode == LoadSceneMode::Single) {
    for (Scene* scene : world_.loadedScenes()) Unload(*scene);
  }
  Scene& scene = world_.CreateScene(name);
  // Made active before LoadInto, so components created and enabled there already see the new scene
  // as the active one.
  if (mode == LoadSceneMode::Single) world_.SetActiveScene(scene);
  loader.LoadInto(scene);
  sceneLoaded.Invoke(scene, mode);
  return true;
}

void SceneManager::Unload(Scene& scene) {
  world_.UnloadScene(scene);
  sceneUnloaded.Invoke(scene);
}

Scene& SceneManager::GetActiveScene() const {
  return world_.activeScene();
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.isLoaded()) return false;
  world_.SetActiveScene(scene);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  return world_.FindScene(name);
}

int SceneManager::sceneCount() const {
  return static_cast<int>(world_.loadedScenes().size());
}

Object* SceneManager::Prefab(const std::string& name, const std::string& asker) {
  // An empty entry, left by a failed load or a destroyed template, does not count as cached: the
  // prefab is read again on the next request.
  if (auto it = prefabs_.find(name); it != prefabs_.end() && it->second) return it->second.get();
  if (auto refusal = NestingRefusal(name)) {
    Log::Error("Prefab \"" + name + "\" asked for by " + asker + " is not loaded: " + *refusal);
    return nullptr;
  }
  if (!prefabHolder_) {
    Object& holder = world_.CreateObject("Prefabs", world_.persistentScene());
    holder.SetActive(false);  // templates never run
    prefabHolder_ = &holder;
  }
  SceneFile loader(world_, [this](const std::string& prefab, const std::string& place) {
    return Prefab(prefab, place);
  });
  // Pushed before reading, because building the template can call Prefab again for nested prefabs,
  // and NestingRefusal must see this one as an outer prefab.
  loading_.push_back(name);
  Object* root = Read(loader, "Prefab", "prefabs", name, asker)
                     ? loader.LoadTemplate(prefabHolder_->transform())
                     : nullptr;
  loading_.pop_back();
  prefabs_[name] = root;
  return root;
}

std::optional<std::string> SceneManager::NestingRefusal(const std::string& name) const {
  // With loading_ holding A and B, a request for A is a cycle, reported as "A > B > A". With 16
  // different prefabs open, a seventeenth is refused for depth.
  const bool cycle = std::find(loading_.begin(), loading_.end(), name) != loading_.end();
  if (!cycle && loading_.size() < kMaxPrefabNesting) return std::nullopt;
  std::string chain;
  for (const std::string& outer : loading_) chain += outer + " > ";
  chain += name;
  return cycle ? "it contains itself (" + chain + ")"
               : "prefabs nest more than " + std::to_string(kMaxPrefabNesting) + " deep (" + chain +
                     ")";
}

}  // namespace engine
