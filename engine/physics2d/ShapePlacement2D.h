#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vec2.h"
#include "engine/physics2d/Pose2D.h"

namespace engine {

// How a collider's own coordinates map into the frame of the body it is attached to: its
// transform's scale, then its pose relative to the body.
struct ShapePlacement2D {
  Pose2D pose;
  Vec2 scale = Vec2::One();

  // A point in collider coordinates, in the body's frame.
  Vec2 Map(Vec2 local) const { return pose.Apply(local * scale); }
  // A point already scaled, in the body's frame.
  Vec2 Place(Vec2 scaled) const { return pose.Apply(scaled); }
  // Sizes along the collider's own axes, scaled.
  Vec2 ScaleSize(Vec2 size) const {
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  }
  // Round shapes stay round: they grow with the larger scale.
  float ScaleRadius(float radius) const {
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  }

  // Equal up to rounding: a child collider's pose relative to its body is worked out again
  // from both transforms after every step, and must not rebuild its shapes for noise.
  bool Near(const ShapePlacement2D& other) const {
    constexpr float kTolerance = 1e-5f;
    return std::fabs(pose.position.x - other.pose.position.x) < kTolerance &&
           std::fabs(pose.position.y - other.pose.position.y) < kTolerance &&
           std::fabs(pose.angle - other.pose.angle) < kTolerance &&
           std::fabs(scale.x - other.scale.x) < kTolerance &&
           std::fabs(scale.y - other.scale.y) < kTolerance;
  }
};

}  // namespace engine
