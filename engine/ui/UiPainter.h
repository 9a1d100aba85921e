#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenBatch.h"

namespace engine {

class GlyphAtlasTextures;
struct TextLayout;

// Draws UI into the screen batch, cut to the clip box of the scroll view being drawn (if any).
// Axis-aligned quads are clipped exactly, texture coordinates with them; turned quads are
// drawn whole unless they lie entirely outside.
class UiPainter {
 public:
  UiPainter(ScreenBatch& batch, GlyphAtlasTextures& glyphs) : batch_(batch), glyphs_(glyphs) {}

  void SetClip(std::optional<Rect> clip) { clip_ = clip; }
  const std::optional<Rect>& clip() const { return clip_; }

  void DrawQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture, const Rect& uv,
                const Color& color);
  void DrawFilledQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture,
                      const Rect& uv, const Color& color, const FillSpec& fill);
  // The layout's glyphs with the box's top-left corner at `topLeft`, tinted.
  // Lays the glyphs out from `topLeft` along the unit screen directions `right` and `up`, so a
  // turned label draws turned.
  void DrawText(const TextLayout& layout, Vec2 topLeft, const Color& tint, Vec2 right = {1, 0},
                Vec2 up = {0, 1});

 private:
  bool Outside(const ScreenQuad& corners) const;
  static bool AxisAligned(const ScreenQuad& corners);

  ScreenBatch& batch_;
  GlyphAtlasTextures& glyphs_;
  std::optional<Rect> clip_;
};

}  // namespace engine
