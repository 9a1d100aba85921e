#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Lets a button open another scene in place of the open ones: its click binds Load with the
// scene's name as the argument.
class SceneLoader : public Component {
 public:
  // On the next frame; a missing scene is logged and leaves the open ones as they are.
  void Load(const std::string& scene);
};

// Registers SceneLoader for scene data; the engine calls it once.
void RegisterSceneComponents();

}  // namespace engine
