#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

bool EarlierTime(float time, const Curve::Keyframe& key) {
  return time < key.time;
}

// Needs to.time greater than from.time, which Evaluate ensures by passing keys on either side of
// t.
float Hermite(const Curve::Keyframe& from, const Curve::Keyframe& to, float t) {
  // Checked before the blend, where an infinite tangent times a zero weight would give NaN.
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float s = (t - from.time) / span;
  const float s2 = s * s;
  // The weights work on s from 0 to 1, so tangents, being slopes per unit of time, are multiplied
  // by the span. For EaseInOut from (0, 0) to (2, 10) at t = 1, s is 0.5, both value weights are
  // 0.5 and the result is 5.
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero; the slope falls back to 0 and the two keys form a jump.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float value) {
  return Curve({{0, value, 0, 0}, {1, value, 0, 0}});
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  // Written so that a NaN time reads the first key instead of running off the end.
  if (!(t > keys_.front().time)) return keys_.front().value;
  // Together with the test above, this guarantees that the search finds a key and that it has a
  // predecessor.
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key after t; the one before it starts the segment, which is never empty.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t, EarlierTime);
  return Hermite(*std::prev(next), *next, t);
}

size_t Curve::AddKey(const Keyframe& key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, EarlierTime);
  // Insert first: it may reallocate, and begin() must be read after it.
  const auto inserted = keys_.insert(at, key);
  return static_cast<size_t>(inserted - keys_.begin());
}

}  // namespace engine
