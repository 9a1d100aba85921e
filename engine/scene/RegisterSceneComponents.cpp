/*
 * Enters SceneLoader in the process-wide registry, with its Load method as a handler named "Load".
 */
#include "engine/scene/RegisterSceneComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

void RegisterSceneComponents() {
  ComponentRegistry::Global()
      .Register<SceneLoader>("SceneLoader")
      .Handler("Load", &SceneLoader::Load);
}

}  // namespace engine
