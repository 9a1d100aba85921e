#pragma once

namespace engine {

// Registers the cameras, lights, sprite, mesh and effect renderers so scene files can use them.
void RegisterRenderComponents();

}  // namespace engine
