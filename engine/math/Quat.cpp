#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Past this |dot| two rotations are too close for the slerp formula; a normalised lerp is exact
// enough there.
constexpr float kSlerpLinearThreshold = 0.9995f;

// a * weightA + b * weightB, component-wise.
Quat Blend(const Quat& a, float weightA, const Quat& b, float weightB) {
  return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
          a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB};
}

// b, or -b when that is the nearer of the two (both are the same rotation).
Quat NearerSign(const Quat& a, const Quat& b) {
  return Quat::Dot(a, b) < 0 ? Quat{-b.x, -b.y, -b.z, -b.w} : b;
}

Quat FromHalfAngle(const Vec3& unitAxis, float halfRadians) {
  const float s = std::sin(halfRadians);
  return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(halfRadians)};
}

// The rotation whose matrix has columns right, up and forward (orthonormal).
Quat FromBasis(const Vec3& right, const Vec3& up, const Vec3& forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  // Divide by the largest of the four candidates to stay precise.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return Quat{(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4}.Normalized();
  }
  if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    return Quat{s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s}.Normalized();
  }
  if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    return Quat{(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s}.Normalized();
  }
  const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
  return Quat{(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s}.Normalized();
}

// Degrees into [0, 360), never 360 itself.
float WrapDegrees(float degrees) {
  const float wrapped = math::Repeat(degrees, 360.0f);
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quat Quat::Euler(const Vec3& degrees) {
  const Vec3 half = degrees * (math::kDeg2Rad * 0.5f);
  const Quat aboutX = FromHalfAngle(Vec3::Right(), half.x);
  const Quat aboutY = FromHalfAngle(Vec3::Up(), half.y);
  const Quat aboutZ = FromHalfAngle(Vec3::Forward(), half.z);
  return aboutY * aboutX * aboutZ;
}

Vec3 Quat::EulerAngles() const {
  const Quat q = Normalized();
  // Entries of the rotation matrix R = Ry * Rx * Rz that the three angles can be read from.
  const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  const float m01 = 2 * (q.x * q.y - q.w * q.z);
  const float m02 = 2 * (q.x * q.z + q.w * q.y);
  const float m10 = 2 * (q.x * q.y + q.w * q.z);
  const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  const float m12 = 2 * (q.y * q.z - q.w * q.x);
  const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  // m12 = -sin(x), and (m10, m11) = cos(x) * (sin(z), cos(z)).
  const float cosX = std::hypot(m10, m11);
  const float x = std::atan2(-m12, cosX);
  float y;
  float z;
  if (cosX > 1e-4f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Gimbal lock: only y - z (or y + z) is defined; put all of it in y.
    y = std::atan2(-m12 * m01, m00);
    z = 0;
  }
  return {WrapDegrees(x * math::kRad2Deg), WrapDegrees(y * math::kRad2Deg),
          WrapDegrees(z * math::kRad2Deg)};
}

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = axis.Normalized();
  if (unit == Vec3::Zero()) return Identity();
  return FromHalfAngle(unit, degrees * math::kDeg2Rad * 0.5f);
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
  const Quat q = Normalized();
  const Vec3 vector(q.x, q.y, q.z);
  const float sinHalf = vector.Magnitude();
  degrees = 2.0f * std::atan2(sinHalf, q.w) * math::kRad2Deg;
  axis = sinHalf > 1e-7f ? vector / sinHalf : Vec3::Right();
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 front = forward.Normalized();
  if (front == Vec3::Zero()) return Identity();
  const Vec3 right = Vec3::Cross(up, front);
  if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vec3::Forward(), front);
  const Vec3 unitRight = right.Normalized();
  return FromBasis(unitRight, Vec3::Cross(front, unitRight), front);
}

Quat Quat::FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = from.Normalized();
  const Vec3 b = to.Normalized();
  if (a == Vec3::Zero() || b == Vec3::Zero()) return Identity();
  // Half the turn is the one from a to the bisector; built from it, the quaternion stays precise
  // even when a and b are nearly opposite.
  const Vec3 sum = a + b;
  const float sumLength = sum.Magnitude();
  if (sumLength < 1e-6f) return AngleAxis(180.0f, Vec3::AnyPerpendicular(a));
  const Vec3 bisector = sum / sumLength;
  const Vec3 axis = Vec3::Cross(a, bisector);
  return Quat{axis.x, axis.y, axis.z, Vec3::Dot(a, bisector)}.Normalized();
}

Quat Quat::SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  const Quat target = NearerSign(a, b);
  const float dot = Dot(a, target);
  if (dot > kSlerpLinearThreshold) return Blend(a, 1.0f - t, target, t).Normalized();
  const float theta = std::acos(std::min(dot, 1.0f));
  const float sinTheta = std::sin(theta);
  return Blend(a, std::sin((1.0f - t) * theta) / sinTheta, target, std::sin(t * theta) / sinTheta)
      .Normalized();
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) {
  return SlerpUnclamped(a, b, math::Clamp01(t));
}

Quat Quat::Lerp(const Quat& a, const Quat& b, float t) {
  t = math::Clamp01(t);
  return Blend(a, 1.0f - t, NearerSign(a, b), t).Normalized();
}

Quat Quat::RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quat::Angle(const Quat& a, const Quat& b) {
  // The turn between them, read with atan2 so that small angles stay precise.
  const Quat between = Inverse(a) * b;
  const float sinHalf = Vec3(between.x, between.y, between.z).Magnitude();
  return 2.0f * std::atan2(sinHalf, std::fabs(between.w)) * math::kRad2Deg;
}

Quat Quat::Inverse(const Quat& q) {
  const float squared = Dot(q, q);
  if (squared < 1e-12f) return Identity();
  return {-q.x / squared, -q.y / squared, -q.z / squared, q.w / squared};
}

Quat Quat::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-6f) return Identity();
  return {x / length, y / length, z / length, w / length};
}

Quat operator*(const Quat& a, const Quat& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(const Quat& q, const Vec3& v) {
  const Vec3 u(q.x, q.y, q.z);
  const Vec3 t = 2.0f * Vec3::Cross(u, v);
  return v + q.w * t + Vec3::Cross(u, t);
}

bool operator==(const Quat& a, const Quat& b) {
  return 1.0f - std::fabs(Quat::Dot(a, b)) < 1e-6f;
}

}  // namespace engine
