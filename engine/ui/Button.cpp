/*
 * Turns pointer events into clicks and derives the graphic's tint from the current state at every
 * late update.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::OnCreate() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* node = &transform(); node; node = node->parent()) {
    // The walk starts at the button's own object; a disabled group doesn't block.
    const CanvasGroup* group = node->object().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Button::Press() {
  // Checked again here, since the state may have changed after pointer down and code can call this
  // directly.
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
  Press();
}

void Button::OnLateUpdate() {
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  // Disabled wins over pressed, even while the pointer is held.
  graphic->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

// Drops a held press and resets the tint to white, not `normalColor`, so the graphic keeps no
// state colour.
void Button::OnDisable() {
  pressed_ = false;
  if (Graphic* graphic = targetGraphic.get()) graphic->SetTint(Color::White());
}

}  // namespace engine
