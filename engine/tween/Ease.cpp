/*
 * Computes easing curves and converts them to and from their authored names. Evaluate sends each
 * curve to a closed formula or to a helper shared by its family, and keeps no state. The name
 * table is tied to the enum by position, which lets ParseEase and EaseName convert with a plain
 * index, and ReadField builds on ParseEase.
 */
#include "engine/tween/Ease.h"

#include <strings.h>

#include <cmath>
#include <string>

#include "engine/core/FieldReader.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Must stay in the order of the Ease enumerators: ParseEase casts an index to Ease and EaseName
// does the reverse.
constexpr std::string_view kNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Power(float t, int n) {
  return std::pow(t, static_cast<float>(n));
}

float InPower(float t, int n) {
  return Power(t, n);
}
// The in curve turned half a circle: for n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
float OutPower(float t, int n) {
  return 1 - Power(1 - t, n);
}
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 the first reaches 4 * 0.125 and the
// second starts at 1 - 1/2.
float InOutPower(float t, int n) {
  return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas with the same curvature. The first hits 1 at t = 1/d because n equals d squared;
// the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Elastic(Ease ease, float t) {
  constexpr float c4 = 2 * math::kPi / 3;
  constexpr float c5 = 2 * math::kPi / 4.5f;
  // The formulas miss the ends slightly: InElastic would start near -0.0005 and OutElastic would
  // stop near 1.0005.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c4);
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
    // InOutElastic, the only other curve Evaluate sends here.
    default:
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
  }
}

float Expo(Ease ease, float t) {
  // Without these exact ends InExpo would start at 2^-10, about 0.001, and OutExpo would stop as
  // far short of 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    default:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
  }
}

// Rounding or a t just outside the range can push x below 0, where sqrt would give NaN.
float Root(float x) {
  return std::sqrt(std::fmax(0.0f, x));
}

}  // namespace

// Does not clamp t; Linear hands back whatever it gets.
float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * math::kPi / 2);
    case Ease::OutSine:
      return std::sin(t * math::kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(math::kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return Expo(ease, t);
    case Ease::InCirc:
      return 1 - Root(1 - t * t);
    case Ease::OutCirc:
      return Root(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - Root(1 - 4 * t * t)) / 2
                      : (Root(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips to about -0.1 near t = 0.42 before it rises.
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      // The base t - 1 is negative or zero, which pow accepts because the exponents are whole
      // numbers.
      return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * Power(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5f
                 ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                 : (Power(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625) / 2,
      // about 0.117.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is no enumerator, which then acts as Linear.
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    // Comparing sizes first stops a prefix such as "In" from matching, and bounds the comparison,
    // since a view need not end in a null. "outquad" matches index 5.
    if (name.size() == kNames[i].size() &&
        strncasecmp(name.data(), kNames[i].data(), name.size()) == 0)
      return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  return index < std::size(kNames) ? kNames[index] : "Linear";
}

void ReadField(FieldReader& reader, Ease& ease) {
  std::string name;
  reader.Read(name);
  // An empty name keeps the field's value without an error.
  if (auto parsed = ParseEase(name)) {
    ease = *parsed;
  } else if (!name.empty()) {
    reader.Fail("unknown easing '" + name + "' (Linear, InSine, OutQuad, InOutBack, ...)");
  }
}

}  // namespace engine
