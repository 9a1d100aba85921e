/*
 * Scalar helpers for wrapping, angles, easing and rounding to int, built in layers: the angle
 * functions reduce to DeltaAngle, which rests on Repeat, and the three float-to-int functions all
 * finish in SaturatingToInt. Nothing is stored between calls; SmoothDamp keeps its state in the
 * velocity that the caller hands back at each step.
 */
#include "engine/math/MathUtil.h"

#include <bit>

namespace engine::math {
namespace {

int SaturatingToInt(float rounded) {
  if (std::isnan(rounded)) return 0;
  // 2^31 is exactly representable; INT_MAX is not, so compare against the power of two.
  constexpr float kTwoTo31 = 2147483648.0f;
  if (rounded >= kTwoTo31) return std::numeric_limits<int>::max();
  // -2^31 itself fits in an int, so only values strictly below it saturate.
  if (rounded < -kTwoTo31) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

}  // namespace

float Repeat(float t, float length) {
  if (!(length > 0)) return 0.0f;
  // Floor rounds down for negative t too, so Repeat(-30, 360) is -30 + 360 = 330. The clamp
  // absorbs rounding error.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  if (!(length > 0)) return 0.0f;
  const float wrapped = Repeat(t, length * 2.0f);
  // The second half of the doubled period is folded back: PingPong(5, 3) wraps to 5 within 6, then
  // gives 3 - |5 - 3| = 1.
  return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: 350 towards 10 by at most 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  // The absolute floor keeps the strict comparison true for two zeros, where the relative
  // tolerance is 0.
  return std::fabs(b - a) < std::fmax(1e-6f * scale, kEpsilon * 8.0f);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Keeps the division for omega finite when smoothTime is zero or negative.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A close polynomial fit of exp(-x), cheap and stable for any step.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float clampedTarget = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  const float output = clampedTarget + (change + temp) * decay;
  // Arriving (or already being) at the target: stop there rather than pass it.
  if ((target - current > 0.0f) == (output > target)) {
    velocity = 0.0f;
    return target;
  }
  return output;
}

int RoundToInt(float value) {
  return SaturatingToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
  return SaturatingToInt(std::floor(value));
}
int CeilToInt(float value) {
  return SaturatingToInt(std::ceil(value));
}

int NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  if (value > (1 << 30)) return 0;
  // The early returns leave 2 to 2^30 here, so the result fits an int; 5 gives 8.
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

}  // namespace engine::math
