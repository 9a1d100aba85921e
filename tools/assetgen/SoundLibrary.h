#pragma once

#include <vector>

#include "SoundSynth.h"

namespace assetgen {

// The game's sound effects and music loop, designed to be soft enough for small children:
// click, right, wrong, collect, win, music, motor, swoosh, bump, jump, kick, gulp, cluck, flap,
// splash, clink, snip, knock, pop (sounds/<name>.ogg).
class SoundLibrary {
 public:
  static std::vector<SoundDesign> Designs();
};

}  // namespace assetgen
