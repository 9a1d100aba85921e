#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// A rotation as a unit quaternion. Angles are in degrees. Left-handed: a positive angle turns
// clockwise as seen from the tip of the axis, so AngleAxis(90, Up) turns Forward to Right.
struct Quat {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quat Identity() { return {0, 0, 0, 1}; }

  // Rotates about Z first, then X, then Y (all about the fixed axes): Y * X * Z.
  static Quat Euler(const Vec3& degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
  // Angles that Euler turns back into this rotation, each in [0, 360). Where X is +-90 degrees
  // (gimbal lock), Z is 0 and Y carries the whole turn about the vertical.
  Vec3 EulerAngles() const;

  // Identity for a zero axis.
  static Quat AngleAxis(float degrees, const Vec3& axis);
  // Degrees in [0, 360]; the axis is Right for an identity rotation.
  void ToAngleAxis(float& degrees, Vec3& axis) const;

  // Turns Forward to `forward` with Up turned as close to `up` as it can go. Identity for a zero
  // forward; when forward and up are parallel, the shortest turn from Forward.
  static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
  // The shortest rotation turning direction `from` to direction `to`.
  static Quat FromToRotation(const Vec3& from, const Vec3& to);

  // Interpolation takes the shorter way round; t is clamped to [0, 1] except in SlerpUnclamped.
  static Quat Slerp(const Quat& a, const Quat& b, float t);
  static Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
  static Quat Lerp(const Quat& a, const Quat& b, float t);
  // Turns `from` towards `to` by at most maxDegreesDelta, never past it.
  static Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);
  // The angle in degrees of the turn from a to b, [0, 180].
  static float Angle(const Quat& a, const Quat& b);
  static constexpr float Dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quat Inverse(const Quat& q);
  // Unit length; identity for a (near) zero quaternion.
  Quat Normalized() const;

  // a * b applies b first, then a.
  friend Quat operator*(const Quat& a, const Quat& b);
  friend Vec3 operator*(const Quat& q, const Vec3& v);
  // q and -q are the same rotation, so both compare equal.
  friend bool operator==(const Quat& a, const Quat& b);
};

}  // namespace engine
