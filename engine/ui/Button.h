#pragma once

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {

class Graphic;

// A tappable element: a click (down and up on it) calls `onClick`, unless it or a canvas group
// above it is not interactable. Its graphic (the one on its object unless set) is tinted for
// the pressed and disabled states.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Callbacks<> onClick;

  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }
  // What a click does, for code and for authored bindings.
  void Press();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
};

}  // namespace engine
