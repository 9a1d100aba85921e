/*
 * Resamples sound by working out, for each output frame, where it falls in the source and mixing
 * the two frames around that point.
 */
#include "engine/audio/PitchShift.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<int16_t> PitchShift(std::span<const int16_t> samples, int channels, float pitch) {
  std::vector<int16_t> shifted;
  // Written as a negated test so that a NaN pitch is refused too.
  if (channels < 1 || !(pitch > 0)) return shifted;
  const auto width = static_cast<size_t>(channels);
  const size_t frames = samples.size() / width;
  if (frames == 0) return shifted;
  const auto count = static_cast<size_t>(std::floor(static_cast<double>(frames) / pitch));
  shifted.reserve(count * width);
  for (size_t frame = 0; frame < count; ++frame) {
    // With 4 frames at pitch 1.5, count is 2 and the reads fall at 0 and 1.5, the second an even
    // mix of frames 1 and 2.
    const double at = static_cast<double>(frame) * pitch;
    const size_t before = std::min(static_cast<size_t>(at), frames - 1);
    const size_t after = std::min(before + 1, frames - 1);
    const double weight = at - static_cast<double>(before);
    for (size_t channel = 0; channel < width; ++channel) {
      const double blended = samples[before * width + channel] * (1 - weight) +
                             samples[after * width + channel] * weight;
      shifted.push_back(static_cast<int16_t>(std::lround(blended)));
    }
  }
  return shifted;
}

}  // namespace engine
