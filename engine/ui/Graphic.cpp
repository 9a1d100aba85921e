/*
 * Makes sure a graphic has a box and mixes its drawn colour.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnCreate() {
  if (!GetComponent<RectTransform>()) object().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
  RectTransform* rect = rect_.Get(&object());
  if (!rect) throw std::logic_error("a UI graphic without a RectTransform");
  return *rect;
}

Color Graphic::DrawColor(float groupAlpha) const {
  // The tint is kept apart from `color`, so a button's states never overwrite the authored colour.
  Color result = color * tint_;
  result.a *= groupAlpha;
  return result;
}

}  // namespace engine
