/*
 * Draws an image as one quad, a partly filled quad or up to nine patches, according to its type.
 * Draw settles the colour, texture and texture rectangle first; ToScreen then takes each local
 * rectangle through the Transform, so rotation and scale apply to every patch alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  fillAmount = math::Clamp01(amount);
}

ScreenQuad Image::ToScreen(const Rect& r) const {
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}).ToVec2(),
          t.TransformPoint({r.xMax(), r.yMin(), 0}).ToVec2(),
          t.TransformPoint({r.xMax(), r.yMax(), 0}).ToVec2(),
          t.TransformPoint({r.xMin(), r.yMax(), 0}).ToVec2()};
}

void Image::Draw(UiPainter& painter, float alpha) {
  const Color drawColor = DrawColor(alpha);
  // A fully faded image stops here, before its sprite is looked up.
  if (drawColor.a <= 0.0f) return;
  const std::shared_ptr<Sprite>& picture = sprite.Resolve(*this);
  const std::shared_ptr<Texture> texture = picture ? picture->texture() : nullptr;
  const Rect uv = picture ? picture->uvRect() : Rect{0, 0, 1, 1};
  const Rect box = rectTransform().rect();
  // Without a sprite there are no pixels to measure borders against, so a sliced image falls
  // through to the plain quad.
  if (type == ImageType::Sliced && picture) {
    DrawSliced(painter, *picture, drawColor);
  } else if (type == ImageType::Filled) {
    // Clamped again because `fillAmount` is public and can be written without SetFillAmount.
    const FillSpec fill{fillMethod, math::Clamp01(fillAmount), fillOrigin, fillClockwise};
    if (fill.amount > 0.0f) painter.DrawFilledQuad(ToScreen(box), texture, uv, drawColor, fill);
  } else {
    painter.DrawQuad(ToScreen(box), texture, uv, drawColor);
  }
}

// Nine patches: corners keep their size, edges stretch one way, the middle both. A box smaller
// than its borders shrinks them in proportion so the corners never overlap.
void Image::DrawSliced(UiPainter& painter, const Sprite& picture, const Color& color) {
  const Rect box = rectTransform().rect();
  const Rect uv = picture.uvRect();
  const Vec2 pixels = picture.rect().size();
  const float across = border.x + border.z, up = border.y + border.w;
  // Borders of 30 and 30 in a box 40 wide shrink by 40 / 60 to 20 each, which leaves the middle
  // column empty.
  const float shrinkX = across > box.width && across > 0 ? box.width / across : 1.0f;
  const float shrinkY = up > box.height && up > 0 ? box.height / up : 1.0f;
  const float xs[] = {box.xMin(), box.xMin() + border.x * shrinkX, box.xMax() - border.z * shrinkX,
                      box.xMax()};
  const float ys[] = {box.yMin(), box.yMin() + border.y * shrinkY, box.yMax() - border.w * shrinkY,
                      box.yMax()};
  // The texture side ignores the shrink, so a squeezed corner still shows its whole picture: 16 of
  // 64 pixels is a quarter of the uv width.
  const float us[] = {uv.xMin(), uv.xMin() + border.x / pixels.x * uv.width,
                      uv.xMax() - border.z / pixels.x * uv.width, uv.xMax()};
  const float vs[] = {uv.yMin(), uv.yMin() + border.y / pixels.y * uv.height,
                      uv.yMax() - border.w / pixels.y * uv.height, uv.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Cells without area are skipped, such as those of a zero border or a squeezed-out middle.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      painter.DrawQuad(ToScreen(Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1])),
                       picture.texture(),
                       Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), color);
    }
  }
}

}  // namespace engine
