#pragma once

namespace engine {

// Registers every engine module's components for scene data: the one place that calls each
// module's Register<Module>Components. The engine calls it when it starts; registering again
// changes nothing.
void RegisterEngineComponents();

}  // namespace engine
