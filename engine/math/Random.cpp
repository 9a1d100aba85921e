#include "engine/math/Random.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// PCG32's default stream increment (odd, as the generator requires).
constexpr uint64_t kIncrement = 1442695040888963407ULL;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;

// Finalises the clock reading so nearby times give unrelated seeds.
uint64_t Mix(uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

}  // namespace

Random::Random(uint64_t seed) {
  Seed(seed);
}

void Random::Seed(uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

uint32_t Random::Next() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The span can reach 2^32 - 1, so work unsigned; drop the few draws that would bias the modulo.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  const uint32_t threshold = (0u - span) % span;
  uint32_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<int>(static_cast<int64_t>(min) + draw % span);
}

float Random::Value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const float t = Value();
  // Exact at both ends; the clamp keeps rounding in between from stepping outside.
  const float value = min * (1.0f - t) + max * t;
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

// Rejection sampling needs only exact arithmetic, so the points match on every platform.
Vec2 Random::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.SqrMagnitude() <= 1.0f) return point;
  }
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (point.SqrMagnitude() <= 1.0f) return point;
  }
}

Vec3 Random::OnUnitSphere() {
  while (true) {
    const Vec3 point = InsideUnitSphere();
    const float squared = point.SqrMagnitude();
    if (squared > 1e-4f) return point / std::sqrt(squared);
  }
}

Quat Random::Rotation() {
  // A uniform point of the 4D ball, pushed onto its surface, is a uniform rotation.
  while (true) {
    const Quat q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    const float squared = Quat::Dot(q, q);
    if (squared <= 1.0f && squared > 1e-4f) return q.Normalized();
  }
}

Random& Random::Shared() {
  static Random shared(ClockSeed());
  return shared;
}

uint64_t Random::ClockSeed() {
  // The readings are made strictly increasing, and Mix is one-to-one, so no seed repeats even
  // when the clock has not ticked between calls.
  static std::atomic<uint64_t> last{0};
  const auto ticks =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  uint64_t previous = last.load();
  uint64_t reading;
  do {
    reading = std::max(ticks, previous + 1);
  } while (!last.compare_exchange_weak(previous, reading));
  return Mix(reading);
}

}  // namespace engine
