#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class TextLabel;
class TweenSystem;

// Tweens of UI properties: each dies with its element and Kill(element) finds it.
class UiTweens {
 public:
  static ValueTween<Vec2>& AnchorPos(TweenSystem& tweens, RectTransform& rect, Vec2 to,
                                     float duration);
  static ValueTween<float>& AnchorPosX(TweenSystem& tweens, RectTransform& rect, float to,
                                       float duration);
  static ValueTween<float>& AnchorPosY(TweenSystem& tweens, RectTransform& rect, float to,
                                       float duration);
  static ValueTween<Vec2>& SizeDelta(TweenSystem& tweens, RectTransform& rect, Vec2 to,
                                     float duration);
  static ValueTween<engine::Color>& GraphicColor(TweenSystem& tweens, Graphic& graphic,
                                                 const engine::Color& to, float duration);
  static ValueTween<float>& Fade(TweenSystem& tweens, Graphic& graphic, float to, float duration);
  static ValueTween<engine::Color>& TextColor(TweenSystem& tweens, TextLabel& label,
                                              const engine::Color& to, float duration);
  static ValueTween<float>& Fade(TweenSystem& tweens, CanvasGroup& group, float to, float duration);
  static ValueTween<float>& FillAmount(TweenSystem& tweens, Image& image, float to, float duration);
  // A jump of the element's pivot to a world point, `power` high along world up.
  static JumpTween& Jump(TweenSystem& tweens, RectTransform& rect, const Vec3& to, float power,
                         int jumps, float duration);

  // The same properties by name for authored animations ("Show", "Hide"): anchoredPosition,
  // anchoredX, anchoredY, sizeDelta, color, alpha, textColor, groupAlpha, fillAmount.
  static void RegisterProperties();
};

}  // namespace engine
