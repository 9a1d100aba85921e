/*
 * Lets one letter be picked up, dragged with the pointer and locked onto its slot. A press stops
 * the scatter tweens and notes the place; while the press lasts, each update moves the letter to
 * the pointer and measures how far the slot is. Coming close enough clears canDrag, and a short
 * sequence then seats the letter, reports it to the study manager and voices it. SetStartPos has
 * to supply the slot before a drag, since the distance is measured from it.
 */
#include "game/study/DragableStudyObject.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Vibration.h"
#include "game/study/StudyManager.h"
#include "game/study/StudyPlacement.h"

namespace com::Orblin::Verdanta::Study {
namespace {

constexpr int64_t kTouchBuzz = 25;
constexpr int64_t kPlacedBuzz = 50;

// The search starts at the parent, so a canvas on the object itself does not count; null when none
// is above.
engine::Canvas* NearestCanvasAbove(engine::Transform& transform) {
  for (engine::Transform* node = transform.parent(); node; node = node->parent()) {
    if (auto* canvas = node->object().GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

void DragableStudyObject::OnCreate() {
  myRect = GetComponent<engine::RectTransform>();
  parentCanvas = NearestCanvasAbove(transform());
}

void DragableStudyObject::OnStart() {
  canDrag = true;
}

void DragableStudyObject::SetStartPos(const engine::Vec3& value) {
  startPos = value;
  canDrag = true;
  if (myRect) myRect->SetPosition(value);
}

void DragableStudyObject::SetText(const std::string& value) {
  engine::Transform* first = transform().GetChild(0);
  auto* label = first ? first->object().GetComponent<engine::TextLabel>() : nullptr;
  if (label) label->SetText(value);
}

void DragableStudyObject::OnPointerDown(const engine::PointerEvent&) {
  // A letter caught in its scatter flight stays in the hand: a flight that went on would carry
  // it off its slot after it snapped in.
  auto& tweens = world().Service<engine::TweenSystem>();
  if (myRect) tweens.Kill(*myRect);
  tweens.Kill(transform());
  dragging = true;
  // Where OnPointerUp puts the letter back if it is let go before it snaps.
  tempPos = WorldPosition(transform());
  Vibration::Vibrate(kTouchBuzz);
  if (!canDrag) {
    if (StudyManager* manager = StudyManager::instance.get()) manager->PlayClipFromKey(letterKey);
  }
}

void DragableStudyObject::OnPointerUp(const engine::PointerEvent&) {
  dragging = false;
  // After a snap canDrag is false, so letting go leaves the letter on its slot.
  if (canDrag && myRect) myRect->SetPosition(tempPos);
}

void DragableStudyObject::OnUpdate() {
  if (!dragging || !canDrag) return;
  FollowPointer();
  // Strictly less: at 14.9 units the letter snaps, at exactly 15 it does not. Snap clears canDrag,
  // so the guard above stops the next update and the letter is counted once.
  if (engine::Vec3::Distance(WorldPosition(transform()), startPos) < kSnapDistance) Snap();
}

void DragableStudyObject::FollowPointer() {
  engine::Canvas* canvas = parentCanvas.get();
  auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
  const engine::Input* input = world().FindService<engine::Input>();
  if (!canvasRect || !input || !myRect) return;
  // movePos is in the canvas's space, hence the conversion to world space below. If the screen
  // point cannot be mapped, the letter stays put.
  if (!canvasRect->ScreenPointToLocal(input->pointerPosition(), movePos)) return;
  myRect->SetPosition(canvas->transform().TransformPoint(engine::Vec3(movePos)));
}

void DragableStudyObject::Snap() {
  canDrag = false;
  if (myRect) {
    // Centred anchors and pivot; the letter stays where it is until it is put on its slot.
    const engine::Vec3 here = WorldPosition(transform());
    myRect->anchorMin = myRect->anchorMax = myRect->pivot = {0.5f, 0.5f};
    myRect->SetPosition(here);
  }
  transform().SetRotation(engine::Quat::Identity());
  StartSequence(WaitFrameToDiattach());
}

engine::Sequence DragableStudyObject::WaitFrameToDiattach() {
  co_await engine::NextFrame();
  if (myRect) myRect->SetPosition(startPos);
  Vibration::Vibrate(kPlacedBuzz);
  StudyManager* manager = StudyManager::instance.get();
  if (manager) manager->LetterDragedRight();
  co_await engine::NextFrame();
  // Fetched again because the manager may have gone during the wait.
  manager = StudyManager::instance.get();
  if (!manager) co_return;
  manager->PlayStarPaticlesAt(WorldPosition(transform()));
  manager->PlayClipFromKey(letterKey);
}

}  // namespace com::Orblin::Verdanta::Study
