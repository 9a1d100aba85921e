#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Interleaved 16-bit sound played `pitch` times as fast: each channel read at steps of `pitch`
// frames, blended linearly between neighbours, so it is 1 / `pitch` as long and that much
// higher. Empty for no frames, fewer than one channel or a pitch that is not positive.
std::vector<int16_t> PitchShift(std::span<const int16_t> samples, int channels, float pitch);

}  // namespace engine
