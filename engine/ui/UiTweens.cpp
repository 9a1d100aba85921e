/*
 * Starts tweens on UI components by handing the tween system a getter, a setter, an end value and
 * a duration, and returns the tween so the caller can set it up further. RegisterProperties enters
 * the same getters and setters in the global property table under string names, so tweens made by
 * name and tweens made in code act on a component alike.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenProperties.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

// To and Register take a getter for the single value being tweened, while anchoredPosition holds
// both axes in one field.
float AnchoredX(const RectTransform& rect) {
  return rect.anchoredPosition.x;
}
float AnchoredY(const RectTransform& rect) {
  return rect.anchoredPosition.y;
}

}  // namespace

ValueTween<Vec2>& UiTweens::AnchorPos(TweenSystem& tweens, RectTransform& rect, Vec2 to,
                                      float duration) {
  return tweens.To(rect, &RectTransform::anchoredPositionValue, &RectTransform::SetAnchoredPosition,
                   to, duration);
}

ValueTween<float>& UiTweens::AnchorPosX(TweenSystem& tweens, RectTransform& rect, float to,
                                        float duration) {
  return tweens.To(rect, &AnchoredX, &RectTransform::SetAnchoredX, to, duration);
}

ValueTween<float>& UiTweens::AnchorPosY(TweenSystem& tweens, RectTransform& rect, float to,
                                        float duration) {
  return tweens.To(rect, &AnchoredY, &RectTransform::SetAnchoredY, to, duration);
}

ValueTween<Vec2>& UiTweens::SizeDelta(TweenSystem& tweens, RectTransform& rect, Vec2 to,
                                      float duration) {
  return tweens.To(rect, &RectTransform::sizeDeltaValue, &RectTransform::SetSizeDelta, to,
                   duration);
}

ValueTween<engine::Color>& UiTweens::GraphicColor(TweenSystem& tweens, Graphic& graphic,
                                                  const engine::Color& to, float duration) {
  return tweens.To(graphic, &Graphic::colorValue, &Graphic::SetColor, to, duration);
}

// TextLabel applies alpha as a tint at draw time even with an outline, so a fading label keeps its
// layout.
ValueTween<float>& UiTweens::Fade(TweenSystem& tweens, Graphic& graphic, float to, float duration) {
  return tweens.To(graphic, &Graphic::alpha, &Graphic::SetAlpha, to, duration);
}

// With an outline, red, green and blue are part of TextLabel::Style, so the style changes as the
// tween runs; without one the colour is only a tint.
ValueTween<engine::Color>& UiTweens::TextColor(TweenSystem& tweens, TextLabel& label,
                                               const engine::Color& to, float duration) {
  return GraphicColor(tweens, label, to, duration);
}

// UiSystem::Visit multiplies the group's alpha into everything below it, so one tween fades a
// whole subtree. At 0 the subtree takes no touches, though its graphics are still collected.
ValueTween<float>& UiTweens::Fade(TweenSystem& tweens, CanvasGroup& group, float to,
                                  float duration) {
  return tweens.To(group, &CanvasGroup::alphaValue, &CanvasGroup::SetAlpha, to, duration);
}

ValueTween<float>& UiTweens::FillAmount(TweenSystem& tweens, Image& image, float to,
                                        float duration) {
  return tweens.To(image, &Image::fillAmountValue, &Image::SetFillAmount, to, duration);
}

// The end point is in the space of the transform's position, not in anchored units as for
// AnchorPos.
JumpTween& UiTweens::Jump(TweenSystem& tweens, RectTransform& rect, const Vec3& to, float power,
                          int jumps, float duration) {
  // The lambdas keep this plain pointer, so rect must stay alive for as long as the tween can call
  // them.
  RectTransform* raw = &rect;
  JumpTween& tween = tweens.Jump(
      [raw] {
        // Synced first, so the position read already reflects layout changes made since the last
        // walk.
        raw->SyncChain();
        return raw->transform().position();
      },
      [raw](const Vec3& v) { raw->SetPosition(v); }, to, power, jumps, duration);
  // Jump is given only lambdas and cannot tell which component they move, so the target is set by
  // hand; the To calls receive it as an argument.
  tween.SetTarget(rect);
  return tween;
}

void UiTweens::RegisterProperties() {
  TweenProperties& properties = TweenProperties::Global();
  properties.Register<Vec2, RectTransform>("anchoredPosition", "RectTransform",
                                           &RectTransform::anchoredPositionValue,
                                           &RectTransform::SetAnchoredPosition);
  properties.Register<float, RectTransform>("anchoredX", "RectTransform", &AnchoredX,
                                            &RectTransform::SetAnchoredX);
  properties.Register<float, RectTransform>("anchoredY", "RectTransform", &AnchoredY,
                                            &RectTransform::SetAnchoredY);
  properties.Register<Vec2, RectTransform>(
      "sizeDelta", "RectTransform", &RectTransform::sizeDeltaValue, &RectTransform::SetSizeDelta);
  // Registered on Graphic, so one entry serves images and labels alike. The textColor entry uses
  // the same accessors but is tied to TextLabel.
  properties.Register<engine::Color, Graphic>("color", "Image or TextLabel", &Graphic::colorValue,
                                              &Graphic::SetColor);
  properties.Register<float, Graphic>("alpha", "Image or TextLabel", &Graphic::alpha,
                                      &Graphic::SetAlpha);
  properties.Register<engine::Color, TextLabel>("textColor", "TextLabel", &Graphic::colorValue,
                                                &Graphic::SetColor);
  properties.Register<float, CanvasGroup>("groupAlpha", "CanvasGroup", &CanvasGroup::alphaValue,
                                          &CanvasGroup::SetAlpha);
  properties.Register<float, Image>("fillAmount", "Image", &Image::fillAmountValue,
                                    &Image::SetFillAmount);
}

}  // namespace engine
