/*
 * Builds the triangles covering the filled part of a unit square, either a straight bar or a fan
 * around the centre. Build empties the caller's shape and limits the amount to 0 to 1 before
 * choosing, so Bar and Radial only see positive amounts.
 */
#include "engine/render/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// The point of the unit square's edge seen from its centre at `degrees` (counter-clockwise
// from +x).
Vec2 EdgePoint(float degrees) {
  const float radians = degrees * math::kDeg2Rad;
  const Vec2 direction{std::cos(radians), std::sin(radians)};
  // Dividing by the larger component stretches the direction to the square's edge: 45 degrees
  // reaches the corner (1, 1).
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
  FillShape shape;
  Build(spec, shape);
  return shape;
}

void ImageFill::Build(const FillSpec& spec, FillShape& shape) {
  shape.points.clear();
  shape.indices.clear();
  // NaN would pass through the clamp and the test below, so it becomes 0 first.
  const float amount = std::isnan(spec.amount) ? 0.0f : std::clamp(spec.amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (spec.method == FillMethod::Radial360) {
    Radial(spec, amount, shape);
  } else {
    Bar(spec, amount, shape);
  }
}

void ImageFill::Bar(const FillSpec& spec, float amount, FillShape& shape) {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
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
  shape.points.insert(shape.points.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  shape.indices.insert(shape.indices.end(), {0, 1, 2, 0, 2, 3});
}

void ImageFill::Radial(const FillSpec& spec, float amount, FillShape& shape) {
  const float start = StartAngle(spec.origin);
  const float sweep = amount * 360.0f;
  const float sign = spec.clockwise ? -1.0f : 1.0f;
  // Steps along the sweep: its two ends and every corner in between, so the edges stay straight.
  // Sorted as they come (at most six); the first, 0, is below every corner.
  std::array<float, 6> steps{0.0f, sweep};
  size_t count = 2;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Adding 720 keeps fmod's input positive. Clockwise from the top, the corner at 45 gives 765,
    // so it lies 45 degrees along.
    const float along = std::fmod(sign * (corner - start) + 720.0f, 360.0f);
    // A corner at either end of the sweep is skipped, as that point is already there.
    if (!(along > 0.0f && along < sweep)) continue;
    size_t at = count++;
    for (; steps[at - 1] > along; --at) steps[at] = steps[at - 1];
    steps[at] = along;
  }
  shape.points.push_back({0.5f, 0.5f});
  for (size_t i = 0; i < count; ++i) shape.points.push_back(EdgePoint(start + sign * steps[i]));
  // A quarter from the top has steps 0, 45 and 90: four points with the centre, two triangles.
  for (uint32_t i = 1; i + 1 < shape.points.size(); ++i) {
    shape.indices.insert(shape.indices.end(), {0, i, i + 1});
  }
}

}  // namespace engine
