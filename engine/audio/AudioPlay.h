#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

// One sound the null device was asked to play, kept so tests can check what was heard.
struct AudioPlay {
  std::string clip;
  Ref<AudioSource> source;
  bool oneShot = false;
  bool loop = false;
  float pitch = 1;
  // The world's frame count when it started.
  int64_t frame = 0;
};

}  // namespace engine
