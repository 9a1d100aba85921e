#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

// Random picks and shuffles of lists.
class ShuffleListExtensions {
 public:
  template <class T>
  static T& RandomItem(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[RandomIndex(engine::Random::Shared(), list.size())];
  }

  template <class T>
  static T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto at = list.begin() + RandomIndex(engine::Random::Shared(), list.size());
    T item = std::move(*at);
    list.erase(at);
    return item;
  }

  // Fisher–Yates from the back. On the shared generator like every draw of the game: a
  // generator seeded from the clock would give a replayed recording other pictures each run.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1;) {
      const size_t k = RandomIndex(engine::Random::Shared(), n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // From the front, on the shared generator (so a seeded game replays it).
  template <class T>
  static void Shuffle2(std::vector<T>& ts) {
    for (size_t i = 0; i + 1 < ts.size(); ++i) {
      const size_t j = i + RandomIndex(engine::Random::Shared(), ts.size() - i);
      std::swap(ts[i], ts[j]);
    }
  }

 private:
  // In [0, count).
  static size_t RandomIndex(engine::Random& random, size_t count) {
    return static_cast<size_t>(random.Range(0, static_cast<int>(count)));
  }
};
