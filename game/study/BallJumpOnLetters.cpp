/*
 * Moves a ball along a row of glyphs, and at each one colours the label and asks the StudyManager
 * to play the matching clip. The caller hands over the glyphs, and a timed sequence does the rest
 * using fixed waits. Three live glyphs take about 3.5 seconds: a pause, three one-second turns and
 * a closing pause. The ball then fades out, or is switched off if it has no fade component.
 */
#include "game/study/BallJumpOnLetters.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/CanvasGroubAlphaAnim.h"
#include "game/study/StudyManager.h"
#include "game/study/StudyPlacement.h"

namespace com::Orblin::Verdanta::Study {
namespace {
constexpr float kAbove = 12;
constexpr float kRunUp = 25;
constexpr float kHopHeight = 10;
constexpr float kHopSeconds = 0.65f;
// Counted from the start of the hop, so it must be longer than kHopSeconds: here the ball rests
// 0.35 seconds before the glyph lights.
constexpr double kHopToLight = 1.0;
constexpr float kLightSeconds = 0.5f;
constexpr double kPause = 0.25;
}  // namespace

void BallJumpOnLetters::OnStart() {
  Rect();
}

// Looks the transform up on first use, so a jump requested before OnStart still finds it.
engine::RectTransform* BallJumpOnLetters::Rect() {
  if (!myRect) myRect = GetComponent<engine::RectTransform>();
  return myRect.get();
}

void BallJumpOnLetters::JumpOnLetters(
    const std::vector<engine::Ref<engine::Transform>>& pointSended) {
  points = pointSended;
  StartSequence(JumpOnLetters());
}

engine::Sequence BallJumpOnLetters::JumpOnLetters() {
  co_await engine::NextFrame();
  engine::RectTransform* rect = Rect();
  auto& tweens = world().Service<engine::TweenSystem>();
  const engine::Vec3 up = engine::Vec3::Up() * kAbove;
  // Places the ball left of and above the first glyph: for a glyph at (100, 50) it starts at (75,
  // 62).
  if (rect && !points.empty() && points[0])
    rect->SetPosition(WorldPosition(*points[0]) + up - engine::Vec3::Right() * kRunUp);
  co_await engine::WaitSeconds(kPause);
  for (size_t i = 0; i < points.size(); ++i) {
    // A glyph gone since the list was made is skipped; the others keep their turn.
    if (!points[i]) continue;
    if (rect)
      engine::UiTweens::Jump(tweens, *rect, WorldPosition(*points[i]) + up, kHopHeight, 1,
                             kHopSeconds);
    co_await engine::WaitSeconds(kHopToLight);
    // Checked again because the glyph may have been destroyed during the wait.
    if (!points[i]) continue;
    if (auto* label = points[i]->object().GetComponent<engine::TextLabel>())
      engine::UiTweens::TextColor(tweens, *label, gotoColor, kLightSeconds);
    // The clip index is the position in the list, so a skipped glyph doesn't shift later ones:
    // with glyph 1 gone, clips 0 and 2 play.
    if (StudyManager* manager = StudyManager::instance.get())
      manager->PlayClipInWordIndex(static_cast<int>(i));
  }
  co_await engine::WaitSeconds(kPause);
  if (auto* fade = GetComponent<CanvasGroubAlphaAnim>())
    fade->FadeOut(true);
  else
    object().SetActive(false);
}

}  // namespace com::Orblin::Verdanta::Study
