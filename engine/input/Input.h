#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  // Screen pixels, origin at the bottom left, y up.
  Vec2 position;
  Vec2 deltaPosition;
  Vec2 startPosition;
};

// One thing the player did, as the platform (or a script, or a replay) reports it.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };
  Kind kind = Kind::PointerMove;
  // Touch id; the mouse is pointer 0.
  int pointer = 0;
  Vec2 position;
  int key = 0;
};

// The player's input for the current frame: the primary pointer (the mouse, or the first
// touch), every touch with its phase, and keys. Events queued during a frame take effect at the
// start of the next one, so all game code in a frame sees the same state.
class Input {
 public:
  // Makes the world's input and hooks it into the frame, or returns the one already there.
  static Input& Install(World& world);

  void Queue(const InputEvent& event) { queued_.push_back(event); }

  bool pointerDown() const { return pointerDown_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }
  Vec2 pointerPosition() const { return pointerPosition_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  bool KeyDown(int key) const { return keysDown_.contains(key); }
  bool KeyHeld(int key) const { return keysHeld_.contains(key); }
  bool KeyUp(int key) const { return keysUp_.contains(key); }

  // All input off (a blocking dialog, a paused scripted test).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // Told of each event as it takes effect (input recording); an empty function stops it.
  void SetEventObserver(std::function<void(const InputEvent&)> observer) {
    observer_ = std::move(observer);
  }

  // Applies the queued events; the world calls this at the start of each frame.
  void BeginFrame();

 private:
  void Apply(const InputEvent& event);
  Touch* FindTouch(int id);

  std::function<void(const InputEvent&)> observer_;
  std::vector<InputEvent> queued_;
  std::vector<Touch> touches_;
  std::set<int> keysDown_, keysHeld_, keysUp_;
  Vec2 pointerPosition_;
  int primaryPointer_ = -1;
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  bool enabled_ = true;
};

}  // namespace engine
