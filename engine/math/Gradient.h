#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour over [0, 1]: colour keys give red, green and blue, alpha keys give alpha, each blended
// linearly between keys and held before the first and after the last. With no colour keys the
// colour is white; with no alpha keys the alpha is 1.
class Gradient {
 public:
  struct ColorKey {
    Color color;
    float time = 0;

    template <class V>
    void VisitFields(V& visit) {
      visit("color", color);
      visit("time", time);
    }
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;

    template <class V>
    void VisitFields(V& visit) {
      visit("alpha", alpha);
      visit("time", time);
    }
  };

  Gradient() = default;
  // Keys are sorted by time.
  Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

  Color Evaluate(float t) const;
  const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

 private:
  std::vector<ColorKey> colorKeys_;
  std::vector<AlphaKey> alphaKeys_;
};

}  // namespace engine
