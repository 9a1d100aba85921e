#pragma once

#include <cmath>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

// The arithmetic a value tween needs, for every type it can tween. Authored animations carry
// their values as Vec4 whatever the property's type; these convert both ways.
namespace engine::tweenvalue {

inline float Lerp(float a, float b, float t) {
  return math::LerpUnclamped(a, b, t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return {math::LerpUnclamped(a.x, b.x, t), math::LerpUnclamped(a.y, b.y, t)};
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return Vec3::LerpUnclamped(a, b, t);
}
inline Vec4 Lerp(const Vec4& a, const Vec4& b, float t) {
  return Vec4::LerpUnclamped(a, b, t);
}
inline Color Lerp(const Color& a, const Color& b, float t) {
  return Color::LerpUnclamped(a, b, t);
}

inline Vec4 ToVec4(float v) {
  return {v, 0, 0, 0};
}
inline Vec4 ToVec4(Vec2 v) {
  return {v.x, v.y, 0, 0};
}
inline Vec4 ToVec4(const Vec3& v) {
  return {v.x, v.y, v.z, 0};
}
inline Vec4 ToVec4(const Color& v) {
  return {v.r, v.g, v.b, v.a};
}
inline Vec4 ToVec4(const Vec4& v) {
  return v;
}

template <class T>
T FromVec4(const Vec4& v) {
  if constexpr (std::is_same_v<T, float>) {
    return v.x;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return Vec2{v.x, v.y};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return Vec3{v.x, v.y, v.z};
  } else if constexpr (std::is_same_v<T, Color>) {
    return Color{v.x, v.y, v.z, v.w};
  } else {
    static_assert(std::is_same_v<T, Vec4>, "not a tweenable value type");
    return v;
  }
}

// How far apart two values are, for speed-based durations (units per second).
template <class T>
float Distance(const T& a, const T& b) {
  const Vec4 d = ToVec4(b) - ToVec4(a);
  return std::sqrt(Vec4::Dot(d, d));
}

// `to` moved by whole turns so that every angle goes the short way round from `from`.
template <class T>
T ShortestAngles(const T& from, const T& to) {
  const Vec4 a = ToVec4(from);
  const Vec4 b = ToVec4(to);
  return FromVec4<T>(Vec4{a.x + math::DeltaAngle(a.x, b.x), a.y + math::DeltaAngle(a.y, b.y),
                          a.z + math::DeltaAngle(a.z, b.z), a.w + math::DeltaAngle(a.w, b.w)});
}

}  // namespace engine::tweenvalue
