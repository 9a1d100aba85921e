#include "engine/ui/TextLabel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
TextColor ToTextColor(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}
}  // namespace

// Without an outline the fill is white and the colour is a tint at draw time, so colour
// changes and fades never lay the text out again. An outline bakes the fill colour in, so the
// outline keeps its own; alpha is still a tint.
TextStyle TextLabel::Style(float scale) const {
  TextStyle style;
  style.size = fontSize * scale;
  style.horizontal = alignment.horizontal;
  style.vertical = alignment.vertical;
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  style.outlineWidth = outlineWidth * scale;
  if (outlineWidth > 0) {
    style.color = ToTextColor(Color{color.r, color.g, color.b, 1} * tint());
    style.outlineColor = ToTextColor(outlineColor);
  } else {
    style.color = {1, 1, 1, 1};
  }
  if (direction == TextDirectionSetting::LeftToRight)
    style.baseDirection = TextDirection::LeftToRight;
  if (direction == TextDirectionSetting::RightToLeft)
    style.baseDirection = TextDirection::RightToLeft;
  return style;
}

const TextLayout& TextLabel::Layout() {
  const float scale = transform().lossyScale().y;
  const Rect box = rectTransform().rect();
  return world().Service<UiSystem>().text().Layout(text, Style(scale), box.width * scale,
                                                   box.height * scale);
}

void TextLabel::Draw(UiPainter& painter, float alpha) {
  // Scaled to nothing (a label growing in from zero): no glyph of size 0 to shape.
  if (text.empty() || std::abs(transform().lossyScale().y) < 1e-4f) return;
  const Color shade =
      outlineWidth > 0 ? Color{1, 1, 1, color.a * tint().a * alpha} : DrawColor(alpha);
  if (shade.a <= 0.0f) return;
  const Rect box = rectTransform().rect();
  const Vec2 topLeft = transform().TransformPoint({box.xMin(), box.yMax(), 0}).ToVec2();
  // The lines run along the box's own x axis, so a turned label draws turned.
  const Vec2 right = transform().TransformDirection(Vec3::Right()).ToVec2();
  painter.DrawText(Layout(), topLeft, shade,
                   right.SqrMagnitude() > 0 ? right.Normalized() : Vec2{1, 0});
}

}  // namespace engine
