#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture cut from a texture: a rectangle of its pixels (from the bottom left), the pivot
// that sits at the owner's position ((0, 0) the rectangle's bottom-left corner, (1, 1) its
// top-right) and how many pixels make one world unit.
class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // The rectangle is clipped to the texture.
  Sprite(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});
  // The whole texture, pivot in the middle.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                             std::string name = {});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }

  // Size in world units.
  Vec2 worldSize() const { return rect_.size() / pixelsPerUnit_; }
  // The rectangle in texture coordinates (0..1, v up).
  Rect uvRect() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  std::string name_;
};

}  // namespace engine
