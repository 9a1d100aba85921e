/*
 * Interpolation, stepping, angles, projection and damping for 3D vectors. Angles come from atan2
 * of the cross product's length and the dot product, so inputs need not be unit length. Functions
 * that divide by a length or its square deal with the degenerate case first, and SmoothDamp leaves
 * its state in the caller's velocity.
 */
#include "engine/math/Vec3.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

Vec3 Vec3::LerpUnclamped(const Vec3& a, const Vec3& b, float t) {
  return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}

Vec3 Vec3::Lerp(const Vec3& a, const Vec3& b, float t) {
  return LerpUnclamped(a, b, math::Clamp01(t));
}

Vec3 Vec3::Slerp(const Vec3& a, const Vec3& b, float t) {
  t = math::Clamp01(t);
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  // A vector this short has no usable direction to turn from, so blend in a straight line.
  if (lengthA < kTinyLength || lengthB < kTinyLength) return LerpUnclamped(a, b, t);
  const Vec3 fromDirection = a / lengthA;
  const Vec3 toDirection = b / lengthB;
  Vec3 axis = Cross(fromDirection, toDirection);
  const float angle = std::atan2(axis.Magnitude(), Dot(fromDirection, toDirection));
  const float length = std::lerp(lengthA, lengthB, t);
  // A vanishing cross product means the directions are either equal or opposite, and the angle
  // tells which. With equal ones only the length needs blending.
  if (axis.SqrMagnitude() < kTinyLength * kTinyLength) {
    if (angle < math::kPi / 2) return fromDirection * length;
    axis = AnyPerpendicular(fromDirection);  // opposite directions: any turn will do
  } else {
    axis = axis.Normalized();
  }
  // Rodrigues' rotation of a vector perpendicular to the axis.
  const float turned = angle * t;
  // Direction and length blend separately: halfway between perpendicular vectors of lengths 2 and
  // 4, the direction has turned 45 degrees and the length is 3.
  const Vec3 direction =
      fromDirection * std::cos(turned) + Cross(axis, fromDirection) * std::sin(turned);
  return direction * length;
}

Vec3 Vec3::MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 difference = target - current;
  const float squared = difference.SqrMagnitude();
  // The zero test avoids dividing by zero below. Squaring would hide a negative maxDistance, so
  // its sign is checked first; a negative value moves away from the target.
  if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance)) return target;
  return current + difference / std::sqrt(squared) * maxDistance;
}

float Vec3::Angle(const Vec3& from, const Vec3& to) {
  // atan2 keeps small angles precise where acos of a dot product would not.
  return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * math::kRad2Deg;
}

float Vec3::SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // When the cross product has no part along the axis, Sign gives 1 and the angle stays positive.
  return Angle(from, to) * math::Sign(Dot(axis, Cross(from, to)));
}

Vec3 Vec3::Project(const Vec3& v, const Vec3& onNormal) {
  const float squared = onNormal.SqrMagnitude();
  if (squared < kTinyLength * kTinyLength * kTinyLength) return Zero();
  // Dividing by the squared length makes the result independent of the normal's length.
  return onNormal * (Dot(v, onNormal) / squared);
}

Vec3 Vec3::ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
  // For a near-zero normal Project returns zero, so v comes back unchanged.
  return v - Project(v, planeNormal);
}

Vec3 Vec3::AnyPerpendicular(const Vec3& v) {
  const Vec3 candidate = Cross(v, Up());
  // A v along Up has no cross product with it, but then cannot also lie along Right. The threshold
  // is absolute, which suits the unit vectors Slerp passes.
  if (candidate.SqrMagnitude() > kTinyLength) return candidate.Normalized();
  return Cross(v, Right()).Normalized();
}

Vec3 Vec3::ClampMagnitude(const Vec3& v, float maxLength) {
  const float squared = v.SqrMagnitude();
  // A zero vector returns here, so the square root below is never zero.
  if (squared <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(squared));
}

Vec3 Vec3::Min(const Vec3& a, const Vec3& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec3 Vec3::Max(const Vec3& a, const Vec3& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vec3 Vec3::SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // The cap applies to the length of the whole offset, which keeps the direction of travel;
  // capping each axis would bend it. With maxSpeed 10 and smoothTime 0.5 the offset is at most 5.
  const Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vec3 clampedTarget = current - change;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  // Temp must be computed before this line, as it needs the velocity from the previous step.
  velocity = (velocity - omega * temp) * decay;
  const Vec3 output = clampedTarget + (change + temp) * decay;
  // Past the target: stop on it rather than swing back.
  if (Dot(target - current, output - target) > 0) {
    velocity = Zero();
    return target;
  }
  return output;
}

}  // namespace engine
