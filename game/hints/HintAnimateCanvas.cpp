#include "game/hints/HintAnimateCanvas.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kDimAlpha = 0.6f;
constexpr float kFadeAwaySeconds = 0.6f;
}  // namespace

void HintAnimateCanvas::OnEnable() {
  if (startAutamticly) StartAnimation();
}

void HintAnimateCanvas::StartAnimation() {
  StopSequence(running_);
  running_ = StartSequence(Animate());
}

engine::Sequence HintAnimateCanvas::Animate() {
  for (int i = 0; i < flashsCount; ++i) {
    co_await Blend(1, kDimAlpha, flashTime);
    co_await Blend(kDimAlpha, 1, flashTime);
  }
  co_await Blend(1, 0, kFadeAwaySeconds);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  // The overlay's content goes back to its resting place for the next time it is shown.
  const auto& children = transform().children();
  if (!children.empty()) {
    engine::Transform& first = *children.front();
    first.SetLocalScale({1, 1, 1});
    if (auto* rect = first.object().GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({25, -50});
  }
  object().SetActive(false);
}

// Sets the alpha for the time reached, then moves on by the frame; ends once past `seconds`.
engine::Sequence HintAnimateCanvas::Blend(float from, float to, float seconds) {
  for (double t = 0; t <= seconds; t += world().clock().deltaTime()) {
    const float p = seconds > 0 ? static_cast<float>(t / seconds) : 1.0f;
    if (canvasGroup) canvasGroup->SetAlpha(from + (to - from) * p);
    co_await engine::NextFrame();
  }
}
