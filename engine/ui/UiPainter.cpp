/*
 * Passes quads on to the screen batch after testing them against the current clip box. DrawText
 * makes a quad of each visible glyph and sends it through DrawQuad, so text is cut like any other
 * quad. The clip stays in force until SetClip changes it.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/render/GlyphAtlasTextures.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Corners run bottom left, bottom right, top right, top left. The clipping in DrawQuad relies on
// that order, so a mirrored quad does not count as aligned.
bool UiPainter::AxisAligned(const ScreenQuad& c) {
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x &&
         c[0].x <= c[1].x && c[0].y <= c[3].y;
}

// Tests the box around the corners, so a turned quad can be kept although it misses the clip
// itself. Touching an edge counts as outside.
bool UiPainter::Outside(const ScreenQuad& corners) const {
  if (!clip_) return false;
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (Vec2 c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    bottom = std::min(bottom, c.y);
    top = std::max(top, c.y);
  }
  return right <= clip_->xMin() || left >= clip_->xMax() || top <= clip_->yMin() ||
         bottom >= clip_->yMax();
}

void UiPainter::DrawQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture,
                         const Rect& uv, const Color& color) {
  if (Outside(corners)) return;
  if (!clip_ || !AxisAligned(corners)) {
    batch_.DrawQuad(corners, texture, uv, color);
    return;
  }
  const float left = corners[0].x, right = corners[1].x;
  const float bottom = corners[0].y, top = corners[3].y;
  // Keeps the divisions below from dividing by a zero width or height.
  if (right <= left || top <= bottom) return;
  const float l = std::max(left, clip_->xMin()), r = std::min(right, clip_->xMax());
  const float b = std::max(bottom, clip_->yMin()), t = std::min(top, clip_->yMax());
  // The texture is cut in proportion to the quad: with x from 0 to 100, a clip starting at 25 and
  // uv from 0 to 1, u0 becomes 0.25.
  const float u0 = uv.x + (l - left) / (right - left) * uv.width;
  const float u1 = uv.x + (r - left) / (right - left) * uv.width;
  const float v0 = uv.y + (b - bottom) / (top - bottom) * uv.height;
  const float v1 = uv.y + (t - bottom) / (top - bottom) * uv.height;
  batch_.DrawQuad({Vec2{l, b}, Vec2{r, b}, Vec2{r, t}, Vec2{l, t}}, texture,
                  Rect::MinMaxRect(u0, v0, u1, v1), color);
}

void UiPainter::DrawFilledQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture,
                               const Rect& uv, const Color& color, const FillSpec& fill) {
  if (Outside(corners)) return;
  batch_.DrawFilledQuad(corners, texture, uv, color, fill);
}

void UiPainter::DrawText(const TextLayout& layout, Vec2 topLeft, const Color& tint, Vec2 right,
                         Vec2 up) {
  glyphs_.Sync();
  auto at = [&](float x, float y) { return topLeft + right * x + up * y; };
  for (const GlyphQuad& quad : layout.quads) {
    const Color color = Color{quad.color.r, quad.color.g, quad.color.b, quad.color.a} * tint;
    std::shared_ptr<Texture> page = glyphs_.Page(quad.page);
    if (color.a <= 0.0f || !page) continue;
    const float left = quad.destination.x;
    const float rightEdge = left + quad.destination.width;
    // Layout y grows downwards and screen y upwards: a glyph at y 10 with height 20 runs from -10
    // down to -30.
    const float top = -quad.destination.y;
    const float bottom = top - quad.destination.height;
    // The atlas counts rows from the top, its textures from the bottom.
    const Rect uv = Rect::MinMaxRect(quad.u0, 1.0f - quad.v1, quad.u1, 1.0f - quad.v0);
    DrawQuad({at(left, bottom), at(rightEdge, bottom), at(rightEdge, top), at(left, top)}, page, uv,
             color);
  }
}

}  // namespace engine
