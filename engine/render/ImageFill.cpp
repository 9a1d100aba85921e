/*
 * Turns a fill amount into triangles covering that share of the unit square. Build limits the
 * amount and picks the shape: Bar gives a rectangle, Radial a fan around the centre.
 */
#include "engine/render/ImageFill.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// The point of the unit square's edge seen from its centre at `degrees` (counter-clockwise
// from +x).
Vec2 EdgePoint(float degrees) {
  const float radians = degrees * math::kDeg2Rad;
  const Vec2 direction{std::cos(radians), std::sin(radians)};
  // Scales the larger component to 0.5, which puts the point on the edge: 45 degrees gives the
  // corner (1, 1).
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2{0.5f, 0.5f} + direction * reach;
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return 90.0f;
    case FillOrigin::Left:
      return 180.0f;
    case FillOrigin::Bottom:
      break;
  }
  return 270.0f;
}

}  // namespace

FillShape ImageFill::Build(const FillSpec& spec) {
  // NaN needs its own test because clamp would let it through.
  const float amount = std::isnan(spec.amount) ? 0.0f : std::clamp(spec.amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return {};
  return spec.method == FillMethod::Radial360 ? Radial(spec, amount) : Bar(spec, amount);
}

FillShape ImageFill::Bar(const FillSpec& spec, float amount) {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  // An origin that does not suit the method falls back to Left or Bottom.
  if (spec.method == FillMethod::Horizontal) {
    if (spec.origin == FillOrigin::Right) {
      x0 = 1 - amount;
    } else {
      x1 = amount;
    }
  } else if (spec.origin == FillOrigin::Top) {
    y0 = 1 - amount;
  } else {
    y1 = amount;
  }
  return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {0, 1, 2, 0, 2, 3}};
}

FillShape ImageFill::Radial(const FillSpec& spec, float amount) {
  const float start = StartAngle(spec.origin);
  const float sweep = amount * 360.0f;
  const float sign = spec.clockwise ? -1.0f : 1.0f;
  // Steps along the sweep: its two ends and every corner in between, so the edges stay straight.
  std::vector<float> steps{0.0f, sweep};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // The corner's angle from the start, measured in the sweep's direction; 720 keeps fmod's input
    // positive. Clockwise from Top, the 45 degree corner gives 765, so 45, and a quarter fill
    // (sweep 90) includes it.
    const float along = std::fmod(sign * (corner - start) + 720.0f, 360.0f);
    if (along > 0.0f && along < sweep) steps.push_back(along);
  }
  std::sort(steps.begin(), steps.end());
  FillShape shape;
  shape.points.push_back({0.5f, 0.5f});
  for (float along : steps) shape.points.push_back(EdgePoint(start + sign * along));
  for (uint32_t i = 1; i + 1 < shape.points.size(); ++i) {
    shape.indices.insert(shape.indices.end(), {0, i, i + 1});
  }
  return shape;
}

}  // namespace engine
