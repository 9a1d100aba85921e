/*
 * Turns the pointer state of each Input phase into calls on UI components. A press picks its
 * targets once by raycast and keeps them until the release: one component for down, up and click,
 * and one for the drag. Moves go to the drag target wherever the pointer is by then; the release
 * ends the drag, sends the up and then perhaps a click.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/ComponentClass.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// A second call returns the service already there, so the hook is added once and no press is
// handled twice in a frame.
UiEventSystem& UiEventSystem::Install(World& world) {
  if (UiEventSystem* existing = world.FindService<UiEventSystem>()) return *existing;
  auto system = std::make_shared<UiEventSystem>(world);
  UiEventSystem& result = *system;
  world.SetService(std::move(system));
  world.AddPhaseHook(FramePhase::Input, [&world] { world.Service<UiEventSystem>().Process(); });
  return result;
}

// Climbs from the hit itself, so the nearest handler wins. A disabled one is passed over and the
// search goes on upwards; a null hit gives null.
template <class Handler>
Component* UiEventSystem::FindHandler(Object* hit) {
  for (Transform* node = hit ? &hit->transform() : nullptr; node; node = node->parent()) {
    for (Component* component : node->object().GetComponents<Component>()) {
      if (component->isActiveAndEnabled() && ComponentClass::Cast<Handler>(component))
        return component;
    }
  }
  return nullptr;
}

bool UiEventSystem::IsPointerOverUi() const {
  const Input* input = world_.FindService<Input>();
  return input && world_.Service<UiSystem>().Raycast(input->pointerPosition()) != nullptr;
}

void UiEventSystem::Process() {
  const Input* input = world_.FindService<Input>();
  if (!input) return;
  const Vec2 position = input->pointerPosition();
  if (!enabled_) {
    if (pressed_) EndPress(position, false);
    return;
  }
  if (input->pointerDown()) PointerDown(position);
  if (pressed_ && input->pointerHeld()) PointerMoved(position);
  if (pressed_ && input->pointerUp()) PointerUp(position);
}

// Moves lastPosition_ on, so call it once per step: a second call at the same position would
// report no movement.
PointerEvent UiEventSystem::Event(Vec2 position) {
  PointerEvent event{0, position, position - lastPosition_, pressPosition_, pressHit_};
  lastPosition_ = position;
  return event;
}

void UiEventSystem::PointerDown(Vec2 position) {
  Object* hit = world_.Service<UiSystem>().Raycast(position);
  pressed_ = true;
  dragging_ = false;
  pressStartedOverUi_ = hit != nullptr;
  pressPosition_ = lastPosition_ = position;
  pressHit_ = hit;
  Component* down = FindHandler<PointerDownHandler>(hit);
  pressTarget_ = down ? down : FindHandler<PointerClickHandler>(hit);
  dragTarget_ = FindHandler<DragHandler>(hit);
  const PointerEvent event = Event(position);
  if (down)
    world_.Guard(down, "OnPointerDown",
                 [&] { dynamic_cast<PointerDownHandler*>(down)->OnPointerDown(event); });
}

void UiEventSystem::PointerMoved(Vec2 position) {
  if (position == lastPosition_) return;
  Component* drag = dragTarget_.get();
  if (!drag) return;
  auto* handler = dynamic_cast<DragHandler*>(drag);
  if (!dragging_) {
    // lastPosition_ stays put here, so the begin event carries the whole way from the press: 6
    // pixels and then 6 more in a line begin a drag with a movement of 12.
    if (Vec2::Distance(position, pressPosition_) < kDragThreshold) return;
    dragging_ = true;
    const PointerEvent begin = Event(position);
    world_.Guard(drag, "OnBeginDrag", [&] { handler->OnBeginDrag(begin); });
    return;
  }
  const PointerEvent event = Event(position);
  world_.Guard(drag, "OnDrag", [&] { handler->OnDrag(event); });
}

void UiEventSystem::PointerUp(Vec2 position) {
  EndPress(position, true);
}

void UiEventSystem::EndPress(Vec2 position, bool mayClick) {
  const PointerEvent event = Event(position);
  if (Component* drag = dragTarget_.get(); drag && dragging_)
    world_.Guard(drag, "OnEndDrag", [&] { dynamic_cast<DragHandler*>(drag)->OnEndDrag(event); });
  Component* target = pressTarget_.get();
  if (auto* up = dynamic_cast<PointerUpHandler*>(target))
    world_.Guard(target, "OnPointerUp", [&] { up->OnPointerUp(event); });
  // Tested again because the up handler may have just disabled the target.
  if (mayClick && !dragging_ && target && target->isActiveAndEnabled()) {
    Object* hit = world_.Service<UiSystem>().Raycast(position);
    // The release must lead to the same component as the press, so sliding off a button before
    // letting go gives no click.
    if (FindHandler<PointerClickHandler>(hit) == target)
      world_.Guard(target, "OnPointerClick",
                   [&] { dynamic_cast<PointerClickHandler*>(target)->OnPointerClick(event); });
  }
  pressed_ = dragging_ = false;
  pressTarget_ = nullptr;
  dragTarget_ = nullptr;
}

}  // namespace engine
