#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {
class Random;
}

namespace com::Orblin::Verdanta::Study {

// Where the scattered letters land: places inside an area, clear of every rectangle to keep free
// (the slots, the cards, the buttons) by a letter's radius, and two radii from one another, so
// that no letter covers another, a slot or a button however it is turned. The free space is
// packed once, from its edges inwards; each scatter takes a random choice of those places.
class ScatterPlaces {
 public:
  ScatterPlaces(engine::Rect area, const std::vector<engine::Rect>& keepClear, float radius);

  // Every place the free space holds.
  const std::vector<engine::Vec2>& places() const { return places_; }
  // `count` of them in random order; all of them, shuffled, when there are fewer.
  std::vector<engine::Vec2> Pick(int count, engine::Random& random) const;

 private:
  std::vector<engine::Vec2> places_;
};

}  // namespace com::Orblin::Verdanta::Study
