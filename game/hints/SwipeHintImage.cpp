/*
 * Moves, fades and blinks a hand picture through coroutine sequences. A swipe or flash call builds
 * one sequence and gives it to Begin, which stops the one held in `rotine`, starts the new one and
 * activates the picture. The sequences are chains of Phase loops: Tick advances the time, value()
 * gives the progress, and the setters at the end write it to the object's rect or to the picture.
 * `moveBetween` is the shared switch that the looping sequences poll. World positions need a
 * camera, set in the scene or looked up in OnStart.
 */
#include "game/hints/SwipeHintImage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// A Phase takes a length, over which its progress runs from 0 to 1, and a duration, after which it
// ends. A longer duration holds the end state: 0.3 with 0.5 fades out in 0.3 s and stays clear for
// 0.2 s.
constexpr float kFadeLength = 0.3f;
constexpr float kOneWayMove = 0.75f;
constexpr float kLoopMove = 1.0f;
constexpr float kFadeOutWithScale = 0.5f;
constexpr float kBlinkHalf = 0.5f;
constexpr float kBlinkIn = 0.5f;
constexpr float kBlinkOut = 0.65f;
constexpr int kDefaultBlinks = 20;
// Frame times add up in floating point; a phase must not get an extra frame from rounding.
constexpr double kPhaseSlack = 1e-6;
}  // namespace

void SwipeHintImage::OnCreate() {
  // The first hand takes `instance`. A later one logs and leaves it alone, but still fetches its
  // own parts and can be driven directly.
  if (instance) {
    engine::Log::Info("hint error");
  } else {
    instance = this;
  }
  canvasGroup = GetComponent<engine::CanvasGroup>();
  myrect = GetComponent<engine::RectTransform>();
}

void SwipeHintImage::OnStart() {
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
}

// --- Entry points --------------------------------------------------------------------------

void SwipeHintImage::SwipeUp() {
  // MoveImage repeats without reading moveBetween, so EndMovment has no effect on the four one-way
  // swipes; StopHand or another animation ends them.
  Begin(MoveImage({0, moveYRange.x}, {0, moveYRange.y}), Loop::No, false);
}

void SwipeHintImage::SwipeDown() {
  Begin(MoveImage({0, moveYRange.y}, {0, moveYRange.x}), Loop::No, false);
}

void SwipeHintImage::SwipeRight() {
  Begin(MoveImage({moveXRange.x, 0}, {moveXRange.y, 0}), Loop::No, false);
}

void SwipeHintImage::SwipeLeft() {
  Begin(MoveImage({moveXRange.y, 0}, {moveXRange.x, 0}), Loop::No, false);
}

void SwipeHintImage::SwipeLeftRight(float yPos) {
  Begin(MoveImageLoop({moveXRange.y, yPos}, {moveXRange.x, yPos}), Loop::Yes, false);
}

// A path without a segment would loop without ever waiting a frame.
void SwipeHintImage::SwipeBetweenPoints(const std::vector<engine::Vec2>& points) {
  if (points.size() < 2) {
    engine::Log::Info("SwipeBetweenPoints needs at least two points, got " +
                      std::to_string(points.size()) + "; no hint shown");
    return;
  }
  Begin(MoveImagePoints(points), Loop::Yes, false);
}

void SwipeHintImage::SwipeFromTo(const engine::Vec3& posTarget1, const engine::Vec3& posTarget2) {
  // Both points are fixed here, so a later move of the camera or the targets does not change the
  // path. Without a camera this returns before Begin, and a hint already running goes on.
  const auto start = ScreenPoint(posTarget1);
  const auto end = ScreenPoint(posTarget2);
  if (!start || !end) return;
  Begin(MoveImageGlopalPosition(*start, *end), Loop::Yes, true);
}

void SwipeHintImage::SwipeFromToTransform(const engine::Ref<engine::Transform>& trans1,
                                          const engine::Ref<engine::Transform>& trans2) {
  Begin(MoveImageTransform(trans1, trans2), Loop::Yes, true);
}

void SwipeHintImage::FlashHand() {
  FlashHand(kDefaultBlinks);
}

void SwipeHintImage::FlashHand(int countValue) {
  // The default 20 blinks, 0.5 s in and 0.65 s out each, last 23 s. Afterwards the picture is
  // still active but clear. A count of 0 or less ends without a blink.
  ShowHand();
  SetAnchored({0, 0});
  Begin(FlashHandAnim(countValue), Loop::No, false);
}

void SwipeHintImage::ChangeHandPos(const engine::Vec3& posTarget) {
  if (const auto point = ScreenPoint(posTarget)) {
    ShowHand();
    SetScreen(*point);
  }
}

void SwipeHintImage::ChangeHandPos(engine::RectTransform& posTarget) {
  ShowHand();
  SetScreen(posTarget.screenPosition());
}

void SwipeHintImage::ChangeHandPos(const engine::Vec3& posTarget, int flashCounts) {
  const auto point = ScreenPoint(posTarget);
  if (!point) return;
  StopSequence(rotine);
  ShowHand();
  SetScreen(*point);
  Begin(FlashHandAnim(flashCounts), Loop::No, false);
}

void SwipeHintImage::ChangeHandPos(engine::RectTransform& posTarget, int flashCounts) {
  StopSequence(rotine);
  ShowHand();
  SetScreen(posTarget.screenPosition());
  Begin(FlashHandAnim(flashCounts), Loop::No, false);
}

void SwipeHintImage::EndMovment() {
  // The looping sequences read this flag. The anchored ones cut the slide short and fade out where
  // they are; the screen-point ones skip to their fade-out, then return to the start and finish.
  // The picture object stays active, unlike after StopHand.
  moveBetween = false;
}

void SwipeHintImage::StopHand() {
  if (!everStarted_) return;
  StopSequence(rotine);
  if (targetImgRect) targetImgRect->object().SetActive(false);
}

void SwipeHintImage::ResetHand() {
  SetAnchored({0, 0});
  SetHandColor(whiteColor);
  SetHandScale(1);
}

void SwipeHintImage::Begin(engine::Sequence animation, Loop loop, bool opaque) {
  StopSequence(rotine);
  // The flag must be set before the sequence starts: after an EndMovment it is still false, and a
  // screen-point swipe that finds it false returns at its first check.
  if (loop == Loop::Yes) moveBetween = true;
  if (opaque && canvasGroup) canvasGroup->SetAlpha(1);
  rotine = StartSequence(std::move(animation));
  everStarted_ = true;
  ShowHand();
}

void SwipeHintImage::ShowHand() {
  if (targetImgRect) targetImgRect->object().SetActive(true);
}

std::optional<engine::Vec2> SwipeHintImage::ScreenPoint(const engine::Vec3& world) const {
  if (!mainCamera) {
    engine::Log::Info("SwipeHintImage on " + object().name() +
                      " has no camera to place the hand at a world position");
    return std::nullopt;
  }
  return mainCamera->WorldToScreenPoint(world).ToVec2();
}

std::optional<engine::Vec2> SwipeHintImage::ScreenPoint(engine::Transform& target) const {
  if (auto* rect = target.object().GetComponent<engine::RectTransform>())
    return rect->screenPosition();
  return ScreenPoint(target.position());
}

// --- The six animations ----------------------------------------------------------------------

engine::Sequence SwipeHintImage::MoveImage(engine::Vec2 startPos, engine::Vec2 endPos) {
  for (;;) {
    for (Phase fade{kFadeLength, kFadeLength}; Tick(fade);) {
      ShowFadeIn(fade.value());
      co_await engine::NextFrame();
    }
    for (Phase move{kOneWayMove, kOneWayMove}; Tick(move);) {
      SetAnchored(engine::Vec2::Lerp(startPos, endPos, move.value()));
      co_await engine::NextFrame();
    }
    for (Phase fade{kFadeLength, kFadeOutWithScale}; Tick(fade);) {
      ShowFadeOut(fade.value(), true);
      co_await engine::NextFrame();
    }
    SetAnchored(startPos);
  }
}

engine::Sequence SwipeHintImage::MoveImageLoop(engine::Vec2 startPos, engine::Vec2 endPos) {
  SetAnchored(startPos);
  for (Phase fade{kFadeLength, kFadeLength}; Tick(fade);) {
    ShowFadeIn(fade.value());
    co_await engine::NextFrame();
  }
  // Both legs are cut short by the flag, so an EndMovment halfway leaves the loops within one
  // frame and the fade-out begins where the hand stands.
  while (moveBetween) {
    for (Phase move{kLoopMove, kLoopMove, true}; Tick(move);) {
      SetAnchored(engine::Vec2::Lerp(startPos, endPos, move.value()));
      co_await engine::NextFrame();
    }
    for (Phase move{kLoopMove, kLoopMove, true}; Tick(move);) {
      SetAnchored(engine::Vec2::Lerp(endPos, startPos, move.value()));
      co_await engine::NextFrame();
    }
  }
  for (Phase fade{kFadeLength, kFadeLength}; Tick(fade);) {
    ShowFadeOut(fade.value(), false);
    co_await engine::NextFrame();
  }
}

// The vector is taken by value because the sequence outlives the call that made it; a reference to
// the caller's points could dangle after the first wait.
engine::Sequence SwipeHintImage::MoveImagePoints(std::vector<engine::Vec2> points) {
  SetAnchored(points[0]);
  for (Phase fade{kFadeLength, kFadeLength}; Tick(fade);) {
    ShowFadeIn(fade.value());
    co_await engine::NextFrame();
  }
  while (moveBetween) {
    // Three points give two slides, 0 to 1 and 1 to 2, in 1.5 s; the next round then jumps from
    // the last point to the first. A closed path has to repeat its first point at the end.
    for (size_t i = 0; i + 1 < points.size() && moveBetween; ++i) {
      for (Phase move{kOneWayMove, kOneWayMove, true}; Tick(move);) {
        SetAnchored(engine::Vec2::Lerp(points[i], points[i + 1], move.value()));
        co_await engine::NextFrame();
      }
    }
  }
  for (Phase fade{kFadeLength, kFadeLength}; Tick(fade);) {
    ShowFadeOut(fade.value(), false);
    co_await engine::NextFrame();
  }
}

engine::Sequence SwipeHintImage::MoveImageGlopalPosition(engine::Vec2 startPos,
                                                         engine::Vec2 endPos) {
  for (;;) {
    SetScreen(startPos);
    // This check is the way out. With moveBetween false the fade-in and the slide are skipped, and
    // without the check the fade-out would repeat for ever.
    if (!moveBetween) co_return;
    for (Phase fade{kFadeLength, kFadeLength, true}; Tick(fade);) {
      ShowFadeIn(fade.value());
      co_await engine::NextFrame();
    }
    for (Phase move{kOneWayMove, kOneWayMove, true}; Tick(move);) {
      SetScreen(engine::Vec2::Lerp(startPos, endPos, move.value()));
      co_await engine::NextFrame();
    }
    for (Phase fade{kFadeLength, kFadeOutWithScale}; Tick(fade);) {
      ShowFadeOut(fade.value(), true);
      co_await engine::NextFrame();
    }
  }
}

// The objects' screen points are read again every cycle, so the hint follows moving objects.
engine::Sequence SwipeHintImage::MoveImageTransform(engine::Ref<engine::Transform> trans1,
                                                    engine::Ref<engine::Transform> trans2) {
  for (;;) {
    const auto startPos = trans1 ? ScreenPoint(*trans1) : std::nullopt;
    if (!startPos) co_return;
    SetScreen(*startPos);
    if (!moveBetween) co_return;
    const auto endPos = trans2 ? ScreenPoint(*trans2) : std::nullopt;
    if (!endPos) co_return;
    for (Phase fade{kFadeLength, kFadeLength, true}; Tick(fade);) {
      ShowFadeIn(fade.value());
      co_await engine::NextFrame();
    }
    for (Phase move{kOneWayMove, kOneWayMove, true}; Tick(move);) {
      SetScreen(engine::Vec2::Lerp(*startPos, *endPos, move.value()));
      co_await engine::NextFrame();
    }
    for (Phase fade{kFadeLength, kFadeOutWithScale}; Tick(fade);) {
      ShowFadeOut(fade.value(), true);
      co_await engine::NextFrame();
    }
  }
}

// The blink's parameter runs twice as fast as time, so a blink-out holds clear for its last
// 0.15 s.
engine::Sequence SwipeHintImage::FlashHandAnim(int count) {
  for (int i = 0; i < count; ++i) {
    for (Phase in{kBlinkHalf, kBlinkIn}; Tick(in);) {
      SetHandColor(engine::Color::Lerp(clearcolor, whiteColor, in.value()));
      co_await engine::NextFrame();
    }
    for (Phase out{kBlinkHalf, kBlinkOut}; Tick(out);) {
      SetHandColor(engine::Color::Lerp(whiteColor, clearcolor, out.value()));
      co_await engine::NextFrame();
    }
  }
}

// --- Phases ------------------------------------------------------------------------------------

float SwipeHintImage::Phase::value() const {
  return static_cast<float>(std::min(t / length, 1.0));
}

bool SwipeHintImage::Tick(Phase& phase) const {
  // Testing before stepping means that the first frame already shows progress. With frames of 0.1
  // s a 0.3 s phase shows 1/3, 2/3 and 1, and the fourth call returns false. Ten such frames can
  // add up to just under 1.0, and the slack keeps a 1 s slide from taking an eleventh.
  if (phase.t >= phase.duration - kPhaseSlack) return false;
  if (phase.cutShort && !moveBetween) return false;
  // A frame time of 0 adds nothing and the result is still true, so a paused hand holds its pose.
  phase.t += world().clock().deltaTime();
  return true;
}

// At p = 0.5 the alpha is 0.375, half of whiteColor's 0.75, and the scale is 0.75.
void SwipeHintImage::ShowFadeIn(float p) {
  SetHandColor(engine::Color::Lerp(clearcolor, whiteColor, p));
  SetHandScale(0.5f + 0.5f * p);
}

void SwipeHintImage::ShowFadeOut(float p, bool scaleUp) {
  SetHandColor(engine::Color::Lerp(whiteColor, clearcolor, p));
  if (scaleUp) SetHandScale(1 + 0.3f * p);
}

void SwipeHintImage::SetAnchored(engine::Vec2 position) {
  if (myrect) myrect->SetAnchoredPosition(position);
}

void SwipeHintImage::SetScreen(engine::Vec2 position) {
  if (myrect) myrect->SetScreenPosition(position);
}

void SwipeHintImage::SetHandColor(const engine::Color& color) {
  if (targetImgRect) targetImgRect->SetColor(color);
}

void SwipeHintImage::SetHandScale(float scale) {
  if (targetImgRect) targetImgRect->transform().SetLocalScale({scale, scale, scale});
}
