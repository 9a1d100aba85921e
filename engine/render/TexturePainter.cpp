/*
 * Paints round dabs into a CPU texture by visiting the texels around a texture coordinate and
 * writing those within the brush's radius. The canvas is made by whichever method first asks for
 * it, and OnStart, PaintAt, PaintLine and Reset all go through canvas(), so they share one texture
 * and need no set order. A line is a row of dabs, each painted by PaintAt.
 */
#include "engine/render/TexturePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/MathUtil.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Straight-alpha "over" blending. The sum is divided by the resulting alpha so that colour isn't
// darkened by transparency: white at coverage 0.5 over a clear pixel gives white with alpha 0.5,
// and over opaque black gives mid grey with alpha 1.
Color32 Over(Color32 under, const Color& paint, float coverage) {
  const Color below = Color::FromColor32(under);
  const float alpha = paint.a * coverage;
  const float outAlpha = alpha + below.a * (1 - alpha);
  // Two clear layers would otherwise divide by zero below.
  if (outAlpha <= 0) return {0, 0, 0, 0};
  auto channel = [&](float top, float bottom) {
    return (top * alpha + bottom * below.a * (1 - alpha)) / outAlpha;
  };
  return Color{channel(paint.r, below.r), channel(paint.g, below.g), channel(paint.b, below.b),
               outAlpha}
      .ToColor32();
}

}  // namespace

void TexturePainter::OnStart() {
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->material().mainTexture = canvas();
}

const std::shared_ptr<Texture>& TexturePainter::canvas() {
  if (!canvas_) {
    // The size is taken once; changing width or height afterwards doesn't resize the canvas.
    canvas_ = std::make_shared<Texture>(std::max(1, width), std::max(1, height));
    canvas_->Fill({0, 0, 0, 0});
  }
  return canvas_;
}

void TexturePainter::PaintAt(Vec2 uv, const Brush& brush) {
  Texture& target = *canvas();
  if (brush.radius <= 0) return;
  // Texel (x, y) covers x..x+1, so its centre is at x + 0.5.
  const float cx = uv.x * target.width(), cy = uv.y * target.height();
  // The box around the dab is cut to the canvas; for a dab wholly outside, the first index exceeds
  // the last and the loops don't run.
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - brush.radius)));
  const int x1 = std::min(target.width() - 1, static_cast<int>(std::ceil(cx + brush.radius)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - brush.radius)));
  const int y1 = std::min(target.height() - 1, static_cast<int>(std::ceil(cy + brush.radius)));
  const Color32 solid = brush.color.ToColor32();
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float distance = std::sqrt(dx * dx + dy * dy);
      if (distance > brush.radius) continue;
      if (brush.hardEdge) {
        target.SetPixel(x, y, solid);
      } else {
        // Falls in a straight line from 1 at the centre to 0 at the rim: distance 4 with radius 16
        // gives 0.75.
        const float coverage = 1 - distance / brush.radius;
        target.SetPixel(x, y, Over(target.GetPixel(x, y), brush.color, coverage));
      }
    }
  }
}

void TexturePainter::PaintLine(Vec2 fromUv, Vec2 toUv, const Brush& brush) {
  const Texture& target = *canvas();
  const Vec2 span{(toUv.x - fromUv.x) * target.width(), (toUv.y - fromUv.y) * target.height()};
  // A quarter of the radius, but at least half a texel so tiny brushes don't need endless dabs.
  // Radius 16 gives spacing 4, so a span of 100 texels takes 25 steps and 26 dabs.
  const float spacing = std::max(0.5f, brush.radius * 0.25f);
  // At least one step, since the loop divides by it; a line of no length paints its point twice,
  // which a soft brush shows as denser paint.
  const int steps = std::max(1, static_cast<int>(std::ceil(span.Magnitude() / spacing)));
  for (int step = 0; step <= steps; ++step)
    PaintAt(Vec2::Lerp(fromUv, toUv, static_cast<float>(step) / steps), brush);
}

// Clears the texture in place, so a material already showing it needs no new assignment.
void TexturePainter::Reset() {
  canvas()->Fill({0, 0, 0, 0});
}

}  // namespace engine
