#pragma once

namespace engine {

// Registers the UI component types for scene files and the UI tween properties.
void RegisterUiComponents();

}  // namespace engine
