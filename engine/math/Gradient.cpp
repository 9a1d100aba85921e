/*
 * Evaluates colour and alpha as two separate key tracks and joins them into one colour. The
 * constructor sorts both tracks, which Find needs for its binary search. Evaluate asks Find for
 * the surrounding keys of each non-empty track, blends them, and lets the alpha track decide the
 * final alpha.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <iterator>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// The sort is stable, so keys sharing a time keep the order given and make a jump there.
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around t and how far t lies between them; both are the same key outside the range.
template <typename Key>
struct Bracket {
  // Both pointers refer into the searched vector and hold only while it is unchanged.
  const Key* from;
  const Key* to;
  float t;
};

// The vector must not be empty, since front and back are read at once; Evaluate checks this first.
// A NaN t fails the first comparison and reads the first key.
template <typename Key>
Bracket<Key> Find(const std::vector<Key>& keys, float t) {
  if (!(t > keys.front().time)) return {&keys.front(), &keys.front(), 0};
  if (t >= keys.back().time) return {&keys.back(), &keys.back(), 0};
  const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float time, const Key& key) { return time < key.time; });
  const auto previous = std::prev(next);
  // The previous time is at most t and the next is greater, so the interval is never zero. Keys at
  // 0.2 and 0.6 with t = 0.3 give 0.25.
  return {&*previous, &*next, math::InverseLerp(previous->time, next->time, t)};
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
  SortByTime(colorKeys_);
  SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float t) const {
  Color result = Color::White();
  if (!colorKeys_.empty()) {
    const auto bracket = Find(colorKeys_, t);
    // The fraction from Find already lies between 0 and 1, so no clamping is needed.
    result = Color::LerpUnclamped(bracket.from->color, bracket.to->color, bracket.t);
  }
  // Discards the alpha blended from the colour keys, which plays no part in the result.
  result.a = 1;
  if (!alphaKeys_.empty()) {
    const auto bracket = Find(alphaKeys_, t);
    result.a = math::LerpUnclamped(bracket.from->alpha, bracket.to->alpha, bracket.t);
  }
  return result;
}

}  // namespace engine
