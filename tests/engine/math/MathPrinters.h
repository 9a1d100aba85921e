/*
 * Lets GoogleTest print vectors, quaternions and colours, and compares them with a tolerance. The
 * stream operators live in the namespace of the types, where argument-dependent lookup finds them,
 * and all functions are inline so that several test files can include them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

// Readable failure messages and tolerance checks for the math types.
namespace engine {

inline std::ostream& operator<<(std::ostream& out, const Vec2& v) {
  return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Vec3& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Vec4& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Quat& q) {
  return out << "Quat(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Color& c) {
  return out << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Measures the straight-line distance, not each axis by itself. A NaN fails, since its comparison
// is false, and the failure prints both values.
inline ::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected,
                                       float tolerance = 1e-4f) {
  if (Vec3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(const Vec2& actual, const Vec2& expected,
                                       float tolerance = 1e-4f) {
  // Goes through the Vec3 version, so both share one rule and one message.
  return Near(Vec3(actual), Vec3(expected), tolerance);
}

// Same rotation up to `degrees` (q and -q being the same rotation).
inline ::testing::AssertionResult SameRotation(const Quat& actual, const Quat& expected,
                                               float degrees = 0.01f) {
  // Judges by the angle between the rotations instead of by their four components, which may all
  // have opposite signs for the same rotation.
  const float angle = Quat::Angle(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace engine
