#pragma once

namespace engine {

// A 2D vector or point: x right, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const;
  // The unit vector in this direction, or zero when this is (almost) zero.
  Vec2 Normalized() const;

  Vec2& operator+=(Vec2 other) {
    x += other.x;
    y += other.y;
    return *this;
  }
  Vec2& operator-=(Vec2 other) {
    x -= other.x;
    y -= other.y;
    return *this;
  }
  Vec2& operator*=(float scale) {
    x *= scale;
    y *= scale;
    return *this;
  }
  Vec2& operator/=(float divisor) {
    x /= divisor;
    y /= divisor;
    return *this;
  }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vec2 operator*(float s, Vec2 v) { return {v.x * s, v.y * s}; }
  // Component-wise.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 v, float d) { return {v.x / d, v.y / d}; }
  // Equal when closer than 1e-5, as positions are compared in game code.
  friend bool operator==(Vec2 a, Vec2 b) { return (a - b).SqrMagnitude() < 1e-10f; }

  static constexpr Vec2 Zero() { return {0, 0}; }
  static constexpr Vec2 One() { return {1, 1}; }
  static constexpr Vec2 Up() { return {0, 1}; }
  static constexpr Vec2 Down() { return {0, -1}; }
  static constexpr Vec2 Left() { return {-1, 0}; }
  static constexpr Vec2 Right() { return {1, 0}; }

  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t);
  static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t);
  // Moves at most maxDistance towards target, never past it.
  static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(Vec2 from, Vec2 to);
  // Angle in degrees, positive when `to` is counter-clockwise from `from`.
  static float SignedAngle(Vec2 from, Vec2 to);
  // The vector turned 90 degrees counter-clockwise.
  static constexpr Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return a * b; }
  static Vec2 ClampMagnitude(Vec2 v, float maxLength);
  // The vector form of math::SmoothDamp: a critically damped spring, no overshoot.
  static Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime,
                         float maxSpeed, float deltaTime);
};

}  // namespace engine
