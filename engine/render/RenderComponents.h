#pragma once

namespace engine {

// Registers Camera and SpriteRenderer so scene files can use them.
void RegisterRenderComponents();

}  // namespace engine
