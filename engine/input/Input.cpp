/*
 * Turns queued input events into touch, pointer and key state for one frame at a time. Install
 * registers a single instance as a world service and hooks BeginFrame to the Input phase.
 * BeginFrame clears what lasts one frame, then passes the queue in order through Apply. Held keys
 * and unfinished touches carry over between frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"

namespace engine {

Input& Input::Install(World& world) {
  if (Input* existing = world.FindService<Input>()) return *existing;
  auto input = std::make_shared<Input>();
  Input& result = *input;
  world.SetService(input);
  world.AddPhaseHook(FramePhase::Input, [&result] { result.BeginFrame(); });
  return result;
}

void Input::BeginFrame() {
  // Touches that ended last frame go; the others are stationary until an event moves them.
  std::erase_if(touches_, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2::Zero();
  }
  keysDown_.clear();
  keysUp_.clear();
  pointerDown_ = false;
  pointerUp_ = false;

  // Emptied before the loop, so anything an observer adds to queued_ waits for the next frame.
  std::vector<InputEvent> events = std::move(queued_);
  queued_.clear();
  // While disabled, waiting events are dropped rather than kept, and held keys stay held.
  if (!enabled_) return;
  for (const InputEvent& event : events) {
    Apply(event);
    if (observer_) observer_(event);
  }
}

Touch* Input::FindTouch(int id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) {
    // Finished touches stay listed until the next BeginFrame; skipping them lets the same id go
    // down again within the frame.
    return t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown: {
      if (FindTouch(event.pointer)) break;
      touches_.push_back(
          Touch{event.pointer, TouchPhase::Began, event.position, Vec2::Zero(), event.position});
      // When the primary finger lifts, others still down don't take over; the next new press does.
      if (primaryPointer_ < 0) {
        primaryPointer_ = event.pointer;
        pointerDown_ = true;
        pointerHeld_ = true;
        pointerPosition_ = event.position;
      }
      break;
    }
    case Kind::PointerMove: {
      if (Touch* touch = FindTouch(event.pointer)) {
        // Moves within a frame add up: x from 10 to 14 to 19 gives 4 + 5 = 9.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      }
      // The mouse moves the pointer even with no button held.
      if (primaryPointer_ == event.pointer || (primaryPointer_ < 0 && event.pointer == 0))
        pointerPosition_ = event.position;
      break;
    }
    case Kind::PointerUp:
    case Kind::PointerCancel: {
      Touch* touch = FindTouch(event.pointer);
      if (!touch) break;
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      touch->phase = event.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      if (primaryPointer_ == event.pointer) {
        primaryPointer_ = -1;
        pointerUp_ = true;
        pointerHeld_ = false;
        pointerPosition_ = event.position;
      }
      break;
    }
    case Kind::KeyDown:
      // A repeated KeyDown for a held key is no new press.
      if (!keysHeld_.contains(event.key)) keysDown_.insert(event.key);
      keysHeld_.insert(event.key);
      break;
    case Kind::KeyUp:
      if (keysHeld_.erase(event.key) > 0) keysUp_.insert(event.key);
      break;
  }
}

}  // namespace engine
