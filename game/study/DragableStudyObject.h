#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace com::Orblin::Verdanta::Study {

// One scattered letter of the Study stage. The child drags it; within 15 units of its slot it
// snaps in for good, and from then on a touch only voices it.
class DragableStudyObject : public engine::Behaviour,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler {
 public:
  static constexpr float kSnapDistance = 15;

  bool canDrag = false;
  bool dragging = false;
  // World position of the slot.
  engine::Vec3 startPos;
  engine::Ref<engine::RectTransform> myRect;
  // World position when pressed.
  engine::Vec3 tempPos;
  // The pointer in the parent canvas's own space.
  engine::Vec2 movePos;
  engine::Ref<engine::Canvas> parentCanvas;
  std::string letterKey;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetStartPos(const engine::Vec3& value);
  void SetText(const std::string& value);
  void OnPointerDown(const engine::PointerEvent& eventData) override;
  void OnPointerUp(const engine::PointerEvent& eventData) override;
  engine::Sequence WaitFrameToDiattach();

 private:
  void FollowPointer();
  void Snap();
};

}  // namespace com::Orblin::Verdanta::Study
