#pragma once

#include <cmath>
#include <limits>

namespace engine::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive float: `x > kEpsilon` asks "is x positive at all".
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

// Exact at both ends (t = 0 gives a, t = 1 gives b), so an animation lands on its target.
constexpr float LerpUnclamped(float a, float b, float t) {
  return std::lerp(a, b, t);
}
constexpr float Lerp(float a, float b, float t) {
  return std::lerp(a, b, Clamp01(t));
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
  const float delta = target - current;
  if ((delta < 0 ? -delta : delta) <= maxDelta) return target;
  return current + (delta < 0 ? -maxDelta : maxDelta);
}

// t wrapped into [0, length); 0 when length is not positive.
float Repeat(float t, float length);
// t bounced back and forth between 0 and length; 0 when length is not positive.
float PingPong(float t, float length);
// The shortest signed difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp between angles in degrees along the shortest way round.
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Equal up to a relative tolerance suited to floats of any size.
bool Approximately(float a, float b);
// Interpolation from `from` to `to` that eases in and out (Hermite 3t^2 - 2t^3, t clamped).
float SmoothStep(float from, float to, float t);

// Critically damped spring towards `target`, reaching it in about `smoothTime` seconds without
// overshoot. `velocity` carries the state between calls; `maxSpeed` caps the speed (use
// infinity for none). A step of deltaTime 0 (a paused game) does not move.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
  return value >= 0 ? 1.0f : -1.0f;
}

// Rounding to int saturates at the int range, and NaN gives 0, so no input is undefined.
// Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
// The smallest power of two >= value: 1 for value <= 1, and 0 above 2^30, which has no int answer.
int NextPowerOfTwo(int value);

}  // namespace engine::math
