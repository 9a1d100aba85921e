#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

// Names come from data and game code; they must never reach outside the asset folders.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name != "." && name != "..";
}

}  // namespace

SceneManager& SceneManager::Install(World& world, Folders folders) {
  auto manager = std::make_shared<SceneManager>(world, std::move(folders));
  SceneManager& result = *manager;
  world.SetService(manager);
  world.AddPhaseHook(FramePhase::SceneLoading, [&result] { result.RunRequests(); });
  return result;
}

SceneManager::SceneManager(World& world, Folders folders)
    : world_(world), folders_(std::move(folders)) {}

std::filesystem::path SceneManager::Locate(const std::vector<std::filesystem::path>& folders,
                                           const std::string& name) const {
  if (!IsPlainName(name)) return {};
  for (const auto& folder : folders) {
    std::filesystem::path file = folder / (name + ".json");
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

bool SceneManager::Exists(const std::string& name) const {
  return !Locate(folders_.scenes, name).empty();
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  AsyncOperation operation;
  requests_.push_back(Request{true, name, mode, 0, operation});
  return operation;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return Load(name, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  if (Scene* scene = GetSceneByName(name)) return UnloadSceneAsync(*scene);
  Log::Error("Cannot unload scene \"" + name + "\": it is not loaded");
  AsyncOperation operation;
  operation.Complete(false);
  return operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene& scene) {
  for (const Request& request : requests_) {
    if (!request.load && request.sceneHandle == scene.handle()) return request.operation;
  }
  AsyncOperation operation;
  requests_.push_back(
      Request{false, scene.name(), LoadSceneMode::Additive, scene.handle(), operation});
  return operation;
}

void SceneManager::RunRequests() {
  // Requests made while these run wait for the next frame.
  std::vector<Request> batch = std::move(requests_);
  requests_.clear();
  for (Request& request : batch) {
    if (request.load) {
      request.operation.Complete(Load(request.name, request.mode));
      continue;
    }
    Scene* scene = world_.FindScene(request.sceneHandle);
    if (scene) Unload(*scene);
    request.operation.Complete(scene != nullptr);
  }
}

bool SceneManager::Load(const std::string& name, LoadSceneMode mode) {
  const std::filesystem::path file = Locate(folders_.scenes, name);
  if (file.empty()) {
    Log::Error("Scene \"" + name + "\" not found in the scene folders");
    return false;
  }
  SceneFile loader(world_, [this](const std::string& prefab) { return Prefab(prefab); });
  if (!loader.Read(file)) return false;  // a broken file replaces nothing
  if (mode == LoadSceneMode::Single) {
    for (Scene* scene : world_.loadedScenes()) Unload(*scene);
  }
  Scene& scene = world_.CreateScene(name);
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

Object* SceneManager::Prefab(const std::string& name) {
  if (auto it = prefabs_.find(name); it != prefabs_.end() && it->second) return it->second.get();
  if (auto refusal = NestingRefusal(name)) {
    Log::Error("Prefab \"" + name + "\" is not loaded: " + *refusal);
    return nullptr;
  }
  const std::filesystem::path file = Locate(folders_.prefabs, name);
  if (file.empty()) {
    Log::Error("Prefab \"" + name + "\" not found in the prefab folders");
    return nullptr;
  }
  if (!prefabHolder_) {
    Object& holder = world_.CreateObject("Prefabs", world_.persistentScene());
    holder.SetActive(false);  // templates never run
    prefabHolder_ = &holder;
  }
  SceneFile loader(world_, [this](const std::string& prefab) { return Prefab(prefab); });
  loading_.push_back(name);
  Object* root = loader.Read(file) ? loader.LoadTemplate(prefabHolder_->transform()) : nullptr;
  loading_.pop_back();
  prefabs_[name] = root;
  return root;
}

std::optional<std::string> SceneManager::NestingRefusal(const std::string& name) const {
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
