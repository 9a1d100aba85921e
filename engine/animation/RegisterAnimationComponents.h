#pragma once

namespace engine {

// Registers Animator for scene data.
void RegisterAnimationComponents();

}  // namespace engine
