/*
 * Arithmetic on four floats in which w is treated like the other three components, so nothing here
 * divides by it or gives it a special role. The compound assignments go through the binary
 * operators, and Lerp goes through LerpUnclamped, so each rule is written once. Equality measures
 * the distance between two values through Dot, which makes it a tolerance test and not a bitwise
 * one.
 */
#pragma once

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

// Four floats: homogeneous points, shader parameters.
struct Vec4 {
  // With no constructors declared, braces fill the components in this order, and those left out
  // stay zero.
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  float SqrMagnitude() const { return Dot(*this, *this); }

  // The right side is worked out in full before it is stored, so an operand may be the object
  // itself: v -= v gives zeros.
  Vec4& operator+=(const Vec4& other) { return *this = *this + other; }
  Vec4& operator-=(const Vec4& other) { return *this = *this - other; }
  Vec4& operator*=(float scale) { return *this = *this * scale; }
  Vec4& operator/=(float divisor) { return *this = *this / divisor; }

  friend constexpr Vec4 operator+(const Vec4& a, const Vec4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vec4 operator-(const Vec4& a, const Vec4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vec4 operator-(const Vec4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vec4 operator*(const Vec4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
  }
  friend constexpr Vec4 operator*(float s, const Vec4& v) { return v * s; }
  // Component-wise.
  friend constexpr Vec4 operator*(const Vec4& a, const Vec4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  friend constexpr Vec4 operator/(const Vec4& v, float d) {
    return {v.x / d, v.y / d, v.z / d, v.w / d};
  }
  // Equal when closer than 1e-5, like the other vectors.
  friend bool operator==(const Vec4& a, const Vec4& b) { return (a - b).SqrMagnitude() < 1e-10f; }

  static constexpr float Dot(const Vec4& a, const Vec4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // A t outside [0, 1] extrapolates along the same line: from 1 to 3, t = 2 gives 5.
  static constexpr Vec4 LerpUnclamped(const Vec4& a, const Vec4& b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t),
            std::lerp(a.w, b.w, t)};
  }
  static constexpr Vec4 Lerp(const Vec4& a, const Vec4& b, float t) {
    return LerpUnclamped(a, b, math::Clamp01(t));
  }
};

}  // namespace engine
