#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/sequence/AsyncOperation.h"

namespace engine {

class Object;
class Scene;
class SceneFile;
class World;

enum class LoadSceneMode { Single, Additive };

// Loads scenes and prefabs by name from the asset store: scene NAME is `scenes/NAME.json`,
// prefab NAME `prefabs/NAME.json`.
// Loads and unloads run on a later frame, at its start. Order: a replaced scene is unloaded
// (its components disabled and destroyed, then the unloaded notification) before the new
// scene's objects are created; the new objects are created, then enabled, then the loaded
// notification goes out; their starts come before their first update.
class SceneManager {
 public:
  // A world that has a scene manager keeps it.
  static SceneManager& Install(World& world);
  explicit SceneManager(World& world) : world_(world) {}

  // A missing scene's message names the code that asked, `asker`.
  AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                                CodePlace asker = CodePlace::Caller());
  // Loads at once; false when the scene is missing or malformed (logged).
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                 CodePlace asker = CodePlace::Caller());
  // A second unload of a scene already being unloaded returns the first one's operation.
  AsyncOperation UnloadSceneAsync(const std::string& name);
  AsyncOperation UnloadSceneAsync(Scene& scene);

  Scene& GetActiveScene() const;
  bool SetActiveScene(Scene& scene);
  Scene* GetSceneByName(std::string_view name) const;
  int sceneCount() const;
  bool Exists(const std::string& name) const;

  // The template object of a prefab, loaded on first use and kept (inactive) for the run; a
  // missing or broken one is logged, naming `asker`. A prefab that contains itself, or one
  // nested deeper than kMaxPrefabNesting, is refused by name.
  Object* Prefab(const std::string& name, const std::string& asker);
  static constexpr size_t kMaxPrefabNesting = 16;

  Event<Scene&, LoadSceneMode> sceneLoaded{"sceneLoaded"};
  Event<Scene&> sceneUnloaded{"sceneUnloaded"};

 private:
  struct Request {
    bool load;
    std::string name;
    LoadSceneMode mode;
    int sceneHandle;
    AsyncOperation operation;
    std::string asker;
  };

  void RunRequests();
  bool Load(const std::string& name, LoadSceneMode mode, const std::string& asker);
  void Unload(Scene& scene);
  // Reads `folder/NAME.json` into `file`; false (logged once) when it is missing or broken.
  bool Read(SceneFile& file, std::string_view kind, std::string_view folder,
            const std::string& name, const std::string& asker) const;
  // Why the prefab cannot be loaded inside those being loaded now; none when it can.
  std::optional<std::string> NestingRefusal(const std::string& name) const;

  World& world_;
  std::vector<Request> requests_;
  std::map<std::string, Ref<Object>, std::less<>> prefabs_;
  Ref<Object> prefabHolder_;
  // The prefabs being loaded, outermost first.
  std::vector<std::string> loading_;
};

}  // namespace engine
