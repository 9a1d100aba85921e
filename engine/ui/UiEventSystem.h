#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Component;
class Object;
class World;

// Routes the primary pointer into the UI each frame, right after input is read: down goes to
// the topmost element under it, up to whatever took the down, a click when the pointer comes
// up over the element it went down on without a drag in between. Handlers are found on the
// element or, failing that, its nearest ancestor with one.
class UiEventSystem {
 public:
  // Moves under this many reference pixels are still a tap.
  static constexpr float kDragThreshold = 10.0f;

  static UiEventSystem& Install(World& world);
  explicit UiEventSystem(World& world) : world_(world) {}

  // Off: the UI takes no input at all (a press under way ends without a click).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // Whether the pointer is over an element that takes touches, for game code that ignores
  // taps meant for the UI.
  bool IsPointerOverUi() const;
  // Whether the press under way (or the last one) began over the UI.
  bool pressStartedOverUi() const { return pressStartedOverUi_; }

  // Reads the frame's input and calls the handlers; the Input phase calls this.
  void Process();

 private:
  void PointerDown(Vec2 position);
  void PointerMoved(Vec2 position);
  void PointerUp(Vec2 position);
  void EndPress(Vec2 position, bool mayClick);
  PointerEvent Event(Vec2 position);
  template <class Handler>
  static Component* FindHandler(Object* hit);

  World& world_;
  bool enabled_ = true;
  bool pressed_ = false;
  bool dragging_ = false;
  bool pressStartedOverUi_ = false;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  Ref<Object> pressHit_;
  Ref<Component> pressTarget_;
  Ref<Component> dragTarget_;
};

}  // namespace engine
