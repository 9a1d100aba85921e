#pragma once

#include <cmath>

#include "engine/math/Vec2.h"

namespace engine {

// A 3D vector or point in a left-handed frame: x right, y up, z forward.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  // A 2D point lies in the z = 0 plane.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

  constexpr Vec2 ToVec2() const { return {x, y}; }

  // Below this length a vector has no usable direction.
  static constexpr float kTinyLength = 1e-5f;

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The unit vector in this direction, or zero when this is (almost) zero.
  Vec3 Normalized() const {
    const float length = Magnitude();
    return length > kTinyLength ? Vec3(x / length, y / length, z / length) : Vec3();
  }

  Vec3& operator+=(const Vec3& other) {
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
  }
  Vec3& operator-=(const Vec3& other) {
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
  }
  Vec3& operator*=(float scale) {
    x *= scale;
    y *= scale;
    z *= scale;
    return *this;
  }
  Vec3& operator/=(float divisor) {
    x /= divisor;
    y /= divisor;
    z /= divisor;
    return *this;
  }

  friend constexpr Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vec3 operator-(const Vec3& v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vec3 operator*(const Vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vec3 operator*(float s, const Vec3& v) { return {v.x * s, v.y * s, v.z * s}; }
  // Component-wise.
  friend constexpr Vec3 operator*(const Vec3& a, const Vec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  friend constexpr Vec3 operator/(const Vec3& v, float d) { return {v.x / d, v.y / d, v.z / d}; }
  // Equal when closer than 1e-5, as positions are compared in game code.
  friend bool operator==(const Vec3& a, const Vec3& b) { return (a - b).SqrMagnitude() < 1e-10f; }

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Down() { return {0, -1, 0}; }
  static constexpr Vec3 Left() { return {-1, 0, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Back() { return {0, 0, -1}; }

  static constexpr float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // Cross(Right, Up) is Forward in this left-handed frame.
  static constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Magnitude(); }
  static Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
  static Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
  // Turns a towards b as directions (t clamped) while lerping the length.
  static Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
  // Moves at most maxDistance towards target, never past it.
  static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(const Vec3& from, const Vec3& to);
  // Angle in degrees, positive when turning from `from` to `to` is a positive turn about `axis`
  // (SignedAngle(Forward, Right, Up) is +90).
  static float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
  // The part of v along onNormal (which need not be unit); zero for a zero normal.
  static Vec3 Project(const Vec3& v, const Vec3& onNormal);
  static Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
  // Mirrors direction about the plane with the given unit normal.
  static constexpr Vec3 Reflect(const Vec3& direction, const Vec3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
  }
  static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) { return a * b; }
  // Some unit vector perpendicular to the unit vector v.
  static Vec3 AnyPerpendicular(const Vec3& v);
  static Vec3 ClampMagnitude(const Vec3& v, float maxLength);
  static Vec3 Min(const Vec3& a, const Vec3& b);
  static Vec3 Max(const Vec3& a, const Vec3& b);
  // The vector form of math::SmoothDamp: a critically damped spring, no overshoot.
  static Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                         float maxSpeed, float deltaTime);
};

}  // namespace engine
