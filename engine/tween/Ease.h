#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class FieldReader;

// The standard easing curves: each family has an in, an out and an in-out form. Every curve
// maps 0 to 0 and 1 to 1; back and elastic overshoot in between.
enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased value of linear progress t in [0, 1].
float Evaluate(Ease ease, float t);
// "Linear", "InSine", "OutQuad", ... (case-insensitive, as authored data spells them).
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

// Authored as the curve's name ("OutBack"); an unknown name is an authoring error that keeps the
// field's value.
void ReadField(FieldReader& reader, Ease& ease);

}  // namespace engine
