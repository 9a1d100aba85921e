#pragma once

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;
class UiPainter;

// Something a canvas draws in its RectTransform's box, and which touches can hit.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether touches stop here; off for decoration that should not catch input.
  bool raycastTarget = true;

  Color colorValue() const { return color; }
  void SetColor(const Color& value) { color = value; }
  float alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }
  // Set by a button for its press and disabled states; multiplies the colour.
  void SetTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }

  RectTransform& rectTransform() const;
  void OnCreate() override;
  // `alpha` is what the canvas groups above leave.
  virtual void Draw(UiPainter& painter, float alpha) = 0;

 protected:
  Color DrawColor(float groupAlpha) const;

 private:
  Color tint_ = Color::White();
  mutable CachedComponent<RectTransform> rect_;
};

}  // namespace engine
