#pragma once

#include <functional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Punches and shakes: offsets from the start value along a path of points spaced evenly over
// the tween, starting and ending at no offset, so the value always comes back to where it was.
class VibrationTween final : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  VibrationTween(Getter get, Setter set, std::vector<Vec3> path, float duration);

  // Swings `vibrato` times along `punch`, each smaller than the last; the swings back are
  // scaled by `elasticity` (0 never goes behind the start, 1 as far back as forward).
  static std::vector<Vec3> PunchPath(const Vec3& punch, int vibrato, float elasticity);
  // About `vibrato` shakes a second, each up to `strength` (per axis) in a direction turned by
  // at most `randomness` degrees from the reverse of the last one; with `fadeOut` they shrink.
  static std::vector<Vec3> ShakePath(const Vec3& strength, float duration, int vibrato,
                                     float randomness, bool fadeOut, Random& random);

  const std::vector<Vec3>& path() const { return path_; }

 protected:
  void Begin() override;
  void Apply(float eased, int loop) override;

 private:
  Getter get_;
  Setter set_;
  std::vector<Vec3> path_;
  Vec3 start_;
};

}  // namespace engine
