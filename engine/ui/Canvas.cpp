/*
 * Gives a canvas its unit scale and size, and stretches its box over its parent's when it is
 * created.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = scaler_.Get(&object());
  return scaler ? scaler->scaleFactor() : 1.0f;
}

Vec2 Canvas::size() const {
  // At a factor of 2 each unit covers two pixels, so the canvas is half as many units across.
  return Letterbox::ReferenceSize() / scaleFactor();
}

void Canvas::OnCreate() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = &object().AddComponent<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  rect->anchoredPosition = {0, 0};
}

}  // namespace engine
