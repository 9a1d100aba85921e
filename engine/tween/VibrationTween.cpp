/*
 * Builds offset paths for punches and shakes, and plays one back on top of a base value. PunchPath
 * and ShakePath are static and yield the points that the constructor takes over. Begin has to run
 * before Apply, which adds the offset for the current progress to the value Begin read.
 */
#include "engine/tween/VibrationTween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"

namespace engine {

VibrationTween::VibrationTween(Getter get, Setter set, std::vector<Vec3> path, float duration)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)), path_(std::move(path)) {
  // Apply needs at least one segment, and `size() - 2` would wrap on a shorter path; two zero
  // points give a tween that doesn't move.
  if (path_.size() < 2) path_ = {Vec3::Zero(), Vec3::Zero()};
}

std::vector<Vec3> VibrationTween::PunchPath(const Vec3& punch, int vibrato, float elasticity) {
  const int swings = std::max(1, vibrato);
  std::vector<Vec3> path{Vec3::Zero()};
  for (int k = 1; k <= swings; ++k) {
    // With 4 swings and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125.
    const float decay = 1 - static_cast<float>(k - 1) / static_cast<float>(swings);
    const float side = k % 2 == 1 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f);
    path.push_back(punch * (decay * side));
  }
  path.push_back(Vec3::Zero());
  return path;
}

std::vector<Vec3> VibrationTween::ShakePath(const Vec3& strength, float duration, int vibrato,
                                            float randomness, bool fadeOut, Random& random) {
  const int shakes = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vec3> path{Vec3::Zero()};
  Vec3 direction = random.OnUnitSphere();
  for (int k = 0; k < shakes; ++k) {
    if (k > 0) {
      const Vec3 axis = Vec3::Cross(direction, random.OnUnitSphere()).Normalized();
      // A random vector parallel to `direction` gives no axis; the shake then simply reverses.
      const Quat turn = axis.SqrMagnitude() > 0
                            ? Quat::AngleAxis(random.Range(-spread, spread), axis)
                            : Quat::Identity();
      direction = (turn * -direction).Normalized();
    }
    const float size = fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(shakes) : 1;
    path.push_back(direction * strength * size);
  }
  path.push_back(Vec3::Zero());
  return path;
}

void VibrationTween::Begin() {
  start_ = get_();
}

void VibrationTween::Apply(float eased, int) {
  const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(path_.size() - 1);
  // At eased 1, `at` equals the last index; the cap keeps `index + 1` valid and `within` becomes
  // 1.
  const size_t index = std::min(static_cast<size_t>(at), path_.size() - 2);
  const float within = at - static_cast<float>(index);
  set_(start_ + Vec3::LerpUnclamped(path_[index], path_[index + 1], within));
}

}  // namespace engine
