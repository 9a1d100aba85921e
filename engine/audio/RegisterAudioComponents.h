#pragma once

namespace engine {

// Registers AudioSource for scene data.
void RegisterAudioComponents();

}  // namespace engine
