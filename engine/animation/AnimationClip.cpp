/*
 * Evaluates clip data: a track's curves at a time, up to four with the rest left at 0, and a
 * clip's local time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec4 ClipTrack::Sample(float time) const {
  float values[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < curves.size() && i < 4; ++i) values[i] = curves[i].Evaluate(time);
  return {values[0], values[1], values[2], values[3]};
}

float AnimationClip::ClipTime(double played) const {
  if (length <= 0) return 0;
  // With length 2 and 5 seconds played, this holds at 2 while a looping clip gives 1.
  if (!loop) return static_cast<float>(std::clamp(played, 0.0, static_cast<double>(length)));
  return static_cast<float>(std::fmod(std::max(0.0, played), static_cast<double>(length)));
}

}  // namespace engine
