/*
 * Widens 2D vectors to Vec3, lets the Vec3 function of the same name do the work and drops z from
 * the result. Magnitude and the sign in SignedAngle are worked out here instead.
 */
#include "engine/math/Vec2.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vec3.h"

// The 2D forms run through the 3D ones in the z = 0 plane, so each formula lives once.
namespace engine {

float Vec2::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}

Vec2 Vec2::Normalized() const {
  return Vec3(*this).Normalized().ToVec2();
}

Vec2 Vec2::Lerp(Vec2 a, Vec2 b, float t) {
  return Vec3::Lerp(a, b, t).ToVec2();
}

Vec2 Vec2::LerpUnclamped(Vec2 a, Vec2 b, float t) {
  return Vec3::LerpUnclamped(a, b, t).ToVec2();
}

Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  return Vec3::MoveTowards(current, target, maxDistance).ToVec2();
}

float Vec2::Angle(Vec2 from, Vec2 to) {
  return Vec3::Angle(from, to);
}

float Vec2::SignedAngle(Vec2 from, Vec2 to) {
  // The sign comes from the z of the 3D cross product: Right to Up gives 1, so +90. Opposite
  // vectors give 0, which Sign counts as positive, so +180.
  return Angle(from, to) * math::Sign(from.x * to.y - from.y * to.x);
}

Vec2 Vec2::ClampMagnitude(Vec2 v, float maxLength) {
  return Vec3::ClampMagnitude(v, maxLength).ToVec2();
}

Vec2 Vec2::SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  Vec3 velocity3 = velocity;
  const Vec3 result = Vec3::SmoothDamp(current, target, velocity3, smoothTime, maxSpeed, deltaTime);
  // Without this copy back the caller's velocity would never change between steps.
  velocity = velocity3.ToVec2();
  return result.ToVec2();
}

}  // namespace engine
