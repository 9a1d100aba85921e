#include "game/study/ScatterPlaces.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace com::Orblin::Verdanta::Study {
namespace {

// Candidates are this far apart; finer finds a few more places for much more work.
constexpr float kStep = 6;

// From `low` to `high` every kStep, and `high` itself, so a place against the far edge counts.
std::vector<float> Steps(float low, float high) {
  std::vector<float> steps;
  for (float at = low; at < high; at += kStep) steps.push_back(at);
  if (low <= high) steps.push_back(high);
  return steps;
}

float DistanceToRect(engine::Vec2 point, const engine::Rect& rect) {
  const float dx = std::max({rect.xMin() - point.x, 0.0f, point.x - rect.xMax()});
  const float dy = std::max({rect.yMin() - point.y, 0.0f, point.y - rect.yMax()});
  return std::hypot(dx, dy);
}

float DistanceToEdge(engine::Vec2 point, const engine::Rect& area) {
  return std::min(
      {point.x - area.xMin(), area.xMax() - point.x, point.y - area.yMin(), area.yMax() - point.y});
}

}  // namespace

// Candidates nearest the area's edges are packed first: letters along the screen's edges leave
// the most room between them.
ScatterPlaces::ScatterPlaces(engine::Rect area, const std::vector<engine::Rect>& keepClear,
                             float radius) {
  std::vector<engine::Vec2> candidates;
  const std::vector<float> xs = Steps(area.xMin() + radius, area.xMax() - radius);
  for (const float y : Steps(area.yMin() + radius, area.yMax() - radius)) {
    for (const float x : xs) {
      const engine::Vec2 point{x, y};
      if (std::all_of(keepClear.begin(), keepClear.end(), [&](const engine::Rect& rect) {
            return DistanceToRect(point, rect) >= radius;
          }))
        candidates.push_back(point);
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), [&](engine::Vec2 a, engine::Vec2 b) {
    return DistanceToEdge(a, area) < DistanceToEdge(b, area);
  });
  for (const engine::Vec2 candidate : candidates) {
    if (std::all_of(places_.begin(), places_.end(), [&](engine::Vec2 place) {
          return engine::Vec2::Distance(place, candidate) >= 2 * radius;
        }))
      places_.push_back(candidate);
  }
}

std::vector<engine::Vec2> ScatterPlaces::Pick(int count, engine::Random& random) const {
  std::vector<engine::Vec2> picked = places_;
  for (size_t i = 0; i + 1 < picked.size(); ++i) {
    const size_t j = i + static_cast<size_t>(random.Range(0, static_cast<int>(picked.size() - i)));
    std::swap(picked[i], picked[j]);
  }
  picked.resize(std::min(picked.size(), static_cast<size_t>(std::max(count, 0))));
  return picked;
}

}  // namespace com::Orblin::Verdanta::Study
