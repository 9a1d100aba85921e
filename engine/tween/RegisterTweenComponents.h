#pragma once

namespace engine {

// Registers TweenAnimation and the transform's tween properties ("position",
// "localPosition", "rotation", "localRotation", "localScale").
void RegisterTweenComponents();

}  // namespace engine
