/*
 * Covers the screen at full opacity, then fades out over 0.3 seconds and deactivates its own
 * object.
 */
#include "game/core/StageCurtain.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

namespace com::Orblin::Verdanta::Core {
namespace {
constexpr double kLift = 0.3;
}  // namespace

void StageCurtain::Cover(const std::string& name) {
  // A fade still running would go on lowering the alpha and finally deactivate the object just
  // covered.
  StopSequence(fading_);
  covering_ = true;
  if (stageName) stageName->SetText(name);
  if (canvasGroup) canvasGroup->SetAlpha(1);
  object().SetActive(true);
}

void StageCurtain::Lift() {
  if (!covering_) return;
  covering_ = false;
  fading_ = StartSequence(FadeOut());
}

engine::Sequence StageCurtain::FadeOut() {
  for (double t = 0; t < kLift;) {
    t += world().clock().deltaTime();
    // At t = 0.15 the alpha is 0.5; the clamp absorbs the last frame's overshoot.
    if (canvasGroup) canvasGroup->SetAlpha(static_cast<float>(std::max(0.0, 1 - t / kLift)));
    co_await engine::NextFrame();
  }
  object().SetActive(false);
}

}  // namespace com::Orblin::Verdanta::Core
