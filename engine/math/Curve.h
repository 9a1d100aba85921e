#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A value over time through keyframes: cubic Hermite between keys, held flat before the first
// and after the last. An empty curve is 0 everywhere.
class Curve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per unit time) arriving at and leaving the key. An infinite tangent holds
    // the value of the earlier key until the next one: a step.
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void VisitFields(V& visit) {
      visit("time", time);
      visit("value", value);
      visit("inTangent", inTangent);
      visit("outTangent", outTangent);
    }
  };

  Curve() = default;
  // Keys are sorted by time; keys sharing a time keep their order and make a jump there.
  explicit Curve(std::vector<Keyframe> keys);

  // A straight line through (t0, v0) and (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), flat at both ends.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);
  static Curve Constant(float value);

  float Evaluate(float t) const;
  // Inserts after any keys at the same time; returns the new key's index.
  size_t AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
