#pragma once

#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

// How a path runs between its points: straight lines, or a Catmull-Rom spline through every
// point.
enum class PathShape { Linear, Smooth };

// A path through points, measured by distance along it. A closed path runs from the last point
// back to the first and its distances wrap; an open one clamps them to [0, length].
// Distances are found through a table of samples along each segment (exact for Linear).
class PathSpline {
 public:
  static constexpr int kDefaultSamplesPerSegment = 32;

  PathSpline() = default;
  PathSpline(std::vector<Vec3> points, bool closed, PathShape shape = PathShape::Smooth,
             int samplesPerSegment = kDefaultSamplesPerSegment);

  const std::vector<Vec3>& points() const { return points_; }
  bool closed() const { return closed_; }
  PathShape shape() const { return shape_; }
  float length() const { return distances_.empty() ? 0 : distances_.back(); }

  // Wrapped into [0, length) on a closed path, clamped to [0, length] on an open one.
  float WrapDistance(float distance) const;
  // The distance along the path at which it passes through point `index`.
  float DistanceOfPoint(int index) const;

  // With fewer than two points the path is that point (or the origin) and faces Forward.
  Vec3 PointAt(float distance) const;
  // The unit direction of travel.
  Vec3 DirectionAt(float distance) const;
  // The unit sideways direction, to the right of travel as seen from `up`.
  Vec3 NormalAt(float distance, const Vec3& up = Vec3::Up()) const;
  // Forward along the direction of travel, up as close to `up` as it goes.
  Quat RotationAt(float distance, const Vec3& up = Vec3::Up()) const;
  // The distance of the path's point nearest to `point`.
  float ClosestDistance(const Vec3& point) const;

 private:
  int segmentCount() const;
  const Vec3& ControlPoint(int index) const;
  Vec3 Evaluate(int segment, float t) const;
  Vec3 Derivative(int segment, float t) const;
  // The segment and its parameter at a distance.
  void Locate(float distance, int& segment, float& t) const;
  // Where sample `index` of the table sits on the path, as segment + parameter.
  float SampleParameter(float index) const;

  std::vector<Vec3> points_;
  // Open paths get mirrored end points so that the first and last segments have neighbours.
  Vec3 before_, after_;
  bool closed_ = true;
  PathShape shape_ = PathShape::Smooth;
  int samplesPerSegment_ = kDefaultSamplesPerSegment;
  // Distance along the path at each sample; samplesPerSegment_ samples per segment, plus the end.
  std::vector<float> distances_;
  std::vector<Vec3> samplePoints_;
};

}  // namespace engine
