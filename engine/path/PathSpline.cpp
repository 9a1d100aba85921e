/*
 * Turns control points into a curve that can be queried by distance. The constructor walks the
 * curve once and fills two parallel tables, the running length and the position at each sample.
 * Queries wrap or clamp the distance, let Locate convert it to a segment and parameter through the
 * length table, then evaluate the curve there. ClosestDistance goes the other way, from a position
 * to a distance. Empty tables mean there are fewer than two points, and the queries test for that
 * before calling Locate.
 */
#include "engine/path/PathSpline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/MathUtil.h"

namespace engine {

PathSpline::PathSpline(std::vector<Vec3> points, bool closed, PathShape shape,
                       int samplesPerSegment)
    : points_(std::move(points)),
      closed_(closed),
      shape_(shape),
      samplesPerSegment_(shape == PathShape::Linear ? 1 : std::max(1, samplesPerSegment)) {
  const int segments = segmentCount();
  if (segments == 0) return;
  // Reflecting the neighbour through the end point gives the end segments a fourth control point:
  // points at 0 and 3 put before_ at -3. A closed path takes its neighbours from the other end
  // instead.
  if (!closed_) {
    before_ = 2.0f * points_[0] - points_[1];
    after_ = 2.0f * points_.back() - points_[points_.size() - 2];
  }
  // Four points on an open path make 3 segments; at 32 samples each that is 96 steps and 97 table
  // entries, counting the start.
  const int samples = segments * samplesPerSegment_;
  distances_.reserve(static_cast<size_t>(samples) + 1);
  samplePoints_.reserve(static_cast<size_t>(samples) + 1);
  distances_.push_back(0);
  samplePoints_.push_back(points_[0]);
  for (int i = 1; i <= samples; ++i) {
    const float u = SampleParameter(static_cast<float>(i));
    // The last sample has u equal to the segment count, which is no segment of its own. Capping it
    // evaluates the last segment at t = 1.
    const int segment = std::min(static_cast<int>(u), segments - 1);
    const Vec3 at = Evaluate(segment, u - static_cast<float>(segment));
    // Lengths are sums of chords between samples, so on a curve the total comes out slightly
    // short; more samples bring it closer.
    distances_.push_back(distances_.back() + Vec3::Distance(samplePoints_.back(), at));
    samplePoints_.push_back(at);
  }
}

// A closed path has one segment more than an open one, from the last point back to the first.
int PathSpline::segmentCount() const {
  const int count = static_cast<int>(points_.size());
  if (count < 2) return 0;
  return closed_ ? count : count - 1;
}

// A fractional index falls between samples: at 32 per segment, index 48 gives 1.5, halfway through
// segment 1.
float PathSpline::SampleParameter(float index) const {
  return index / static_cast<float>(samplesPerSegment_);
}

const Vec3& PathSpline::ControlPoint(int index) const {
  const int count = static_cast<int>(points_.size());
  // The remainder of a negative index is negative, so the count is added and the remainder taken
  // again: with 4 points, -1 becomes 3.
  if (closed_) return points_[static_cast<size_t>(((index % count) + count) % count)];
  if (index < 0) return before_;
  if (index >= count) return after_;
  return points_[static_cast<size_t>(index)];
}

// The curve starts at p1 when t is 0 and reaches p2 when t is 1; p0 and p3 only shape the
// tangents, so adjoining segments meet without a gap.
Vec3 PathSpline::Evaluate(int segment, float t) const {
  const Vec3& p1 = ControlPoint(segment);
  const Vec3& p2 = ControlPoint(segment + 1);
  if (shape_ == PathShape::Linear) return Vec3::LerpUnclamped(p1, p2, t);
  const Vec3& p0 = ControlPoint(segment - 1);
  const Vec3& p3 = ControlPoint(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The rate of change per unit of t, not per unit of distance, so its length varies and callers
// wanting a direction must normalize it.
Vec3 PathSpline::Derivative(int segment, float t) const {
  const Vec3& p1 = ControlPoint(segment);
  const Vec3& p2 = ControlPoint(segment + 1);
  if (shape_ == PathShape::Linear) return p2 - p1;
  const Vec3& p0 = ControlPoint(segment - 1);
  const Vec3& p3 = ControlPoint(segment + 2);
  return 0.5f * ((p2 - p0) + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (2.0f * t) +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * (3.0f * t * t));
}

float PathSpline::WrapDistance(float distance) const {
  const float total = length();
  // Written as a negation so that a NaN total also ends here, before fmod.
  if (!(total > 0)) return 0;
  if (!closed_) return math::Clamp(distance, 0.0f, total);
  // fmod keeps the sign of the distance: with length 10, -3 stays -3 and becomes 7 once the length
  // is added.
  float wrapped = std::fmod(distance, total);
  if (wrapped < 0) wrapped += total;
  // fmod of a value just below a multiple can round up to the length itself.
  return wrapped >= total ? 0 : wrapped;
}

float PathSpline::DistanceOfPoint(int index) const {
  if (distances_.empty()) return 0;
  const int segments = segmentCount();
  // On a closed path the index equal to the point count is the first point again, so the answer is
  // 0 and not the length. On an open path an index out of range gives the nearest end.
  const int clamped =
      closed_ ? ((index % segments) + segments) % segments : std::clamp(index, 0, segments);
  return distances_[static_cast<size_t>(clamped * samplesPerSegment_)];
}

// Needs at least two table entries. For a straight path with points at distances 0, 4 and 10,
// distance 7 lies halfway between the last two, so u is 1.5: segment 1, t 0.5.
void PathSpline::Locate(float distance, int& segment, float& t) const {
  const float at = WrapDistance(distance);
  // The first sample past `at`, and how far between it and the one before `at` lies.
  auto next = std::upper_bound(distances_.begin(), distances_.end(), at);
  // At the very end of an open path no sample lies beyond, so the last interval is used and the
  // fraction comes out as 1.
  if (next == distances_.end()) next = distances_.end() - 1;
  if (next == distances_.begin()) next = distances_.begin() + 1;
  const float start = *(next - 1);
  const float span = *next - start;
  // The span is zero when the last samples coincide, as with a repeated end point.
  const float fraction = span > 0 ? math::Clamp01((at - start) / span) : 0;
  const float u = SampleParameter(static_cast<float>(next - distances_.begin() - 1) + fraction);
  const int segments = segmentCount();
  segment = std::min(static_cast<int>(u), segments - 1);
  t = u - static_cast<float>(segment);
}

Vec3 PathSpline::PointAt(float distance) const {
  if (distances_.empty()) return points_.empty() ? Vec3::Zero() : points_[0];
  int segment = 0;
  float t = 0;
  Locate(distance, segment, t);
  return Evaluate(segment, t);
}

Vec3 PathSpline::DirectionAt(float distance) const {
  if (distances_.empty()) return Vec3::Forward();
  int segment = 0;
  float t = 0;
  Locate(distance, segment, t);
  Vec3 direction = Derivative(segment, t).Normalized();
  // A repeated point leaves no tangent; the chord to the next point still says where it goes.
  if (direction == Vec3::Zero())
    direction = (ControlPoint(segment + 1) - ControlPoint(segment)).Normalized();
  // When the next point coincides too there is no chord either, and Forward keeps the result a
  // unit vector.
  return direction == Vec3::Zero() ? Vec3::Forward() : direction;
}

Vec3 PathSpline::NormalAt(float distance, const Vec3& up) const {
  const Vec3 direction = DirectionAt(distance);
  // The order of the operands sets the side: up crossed with Forward gives Right. Travel straight
  // along up gives a zero product, so any perpendicular stands in.
  const Vec3 normal = Vec3::Cross(up, direction).Normalized();
  return normal == Vec3::Zero() ? Vec3::AnyPerpendicular(direction) : normal;
}

Quat PathSpline::RotationAt(float distance, const Vec3& up) const {
  return Quat::LookRotation(DirectionAt(distance), up);
}

float PathSpline::ClosestDistance(const Vec3& point) const {
  if (distances_.empty()) return 0;
  float best = 0;
  float bestSquared = std::numeric_limits<float>::infinity();
  // Every chord is tested because a path may pass near the point more than once. On a tie the
  // strict comparison below keeps the earlier distance.
  for (size_t i = 1; i < samplePoints_.size(); ++i) {
    // The nearest point on the chord between two samples.
    const Vec3& from = samplePoints_[i - 1];
    const Vec3 chord = samplePoints_[i] - from;
    const float chordSquared = chord.SqrMagnitude();
    const float along =
        chordSquared > 0 ? math::Clamp01(Vec3::Dot(point - from, chord) / chordSquared) : 0;
    const float squared = (from + chord * along - point).SqrMagnitude();
    if (squared < bestSquared) {
      bestSquared = squared;
      // The position on the chord carries over to the distances: a quarter of the way between
      // samples at 6 and 8 gives 6.5.
      best = distances_[i - 1] + (distances_[i] - distances_[i - 1]) * along;
    }
  }
  // On a closed path the end of the last chord is the start point, so the full length is returned
  // as 0.
  return WrapDistance(best);
}

}  // namespace engine
