/*
 * Lets scene data open a scene by name: registration exposes the component's handler, which queues
 * a replacing load that the scene manager runs later.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void SceneLoader::Load(const std::string& scene) {
  world().Service<SceneManager>().LoadSceneAsync(scene, LoadSceneMode::Single);
}

void RegisterSceneComponents() {
  ComponentRegistry::Global()
      .Register<SceneLoader>("SceneLoader")
      .Handler("Load", &SceneLoader::Load);
}

}  // namespace engine
