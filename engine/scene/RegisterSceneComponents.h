#pragma once

namespace engine {

// Registers SceneLoader for scene data.
void RegisterSceneComponents();

}  // namespace engine
