#pragma once

namespace quillora {

// Registers every component type of the game, so scenes can name them.
void RegisterGameComponents();

}  // namespace quillora
