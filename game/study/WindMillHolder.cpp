/*
 * Sweeps the windmill leftwards past the screen edge, then switches its object off. StudyManager
 * activates the object before it calls MoveOnLetters.
 */
#include "game/study/WindMillHolder.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace com::Orblin::Verdanta::Study {
namespace {
constexpr float kSweepSeconds = 2.5f;
constexpr double kVisibleSeconds = 2.75;
constexpr float kOffScreenMargin = 75;
}  // namespace

void WindMillHolder::MoveOnLetters() {
  StartSequence(DoMoveLeftSide());
}

// From x it sweeps to the mirror place beyond the left edge.
engine::Sequence WindMillHolder::DoMoveLeftSide() {
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    const float x = rect->anchoredPosition.x;
    // The target is -75 - x: from 1000 it travels to -1075.
    engine::UiTweens::AnchorPosX(world().Service<engine::TweenSystem>(), *rect,
                                 -kOffScreenMargin - x, kSweepSeconds);
  }
  // Outlasts the 2.5 second sweep by a quarter second, so the windmill is not hidden while moving.
  co_await engine::WaitSeconds(kVisibleSeconds);
  object().SetActive(false);
}

}  // namespace com::Orblin::Verdanta::Study
