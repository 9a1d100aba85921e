/*
 * Cuts a picture out of a texture and converts its pixel rectangle to texture coordinates. The
 * constructor brings the rectangle into the texture's bounds, which uvRect relies on to stay
 * within 0..1.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit,
               std::string name)
    : texture_(std::move(texture)),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      name_(std::move(name)) {
  // Reads the member, because the parameter has been moved from. Without a texture both sizes are
  // 0 and the rectangle collapses to nothing.
  const float width = texture_ ? static_cast<float>(texture_->width()) : 0.0f;
  const float height = texture_ ? static_cast<float>(texture_->height()) : 0.0f;
  // min and max put the edges in order, so a rectangle of negative size works too. On a texture 64
  // wide, edges 50 and 80 become 50 and 64.
  const float x0 = std::clamp(std::min(rect.xMin(), rect.xMax()), 0.0f, width);
  const float y0 = std::clamp(std::min(rect.yMin(), rect.yMax()), 0.0f, height);
  const float x1 = std::clamp(std::max(rect.xMin(), rect.xMax()), 0.0f, width);
  const float y1 = std::clamp(std::max(rect.yMin(), rect.yMax()), 0.0f, height);
  rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  // Needs a texture that is not null, and must be measured before the pointer is moved below.
  const Rect whole{0, 0, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height())};
  return std::make_shared<Sprite>(std::move(texture), whole, Vec2{0.5f, 0.5f},
                                  kDefaultPixelsPerUnit, std::move(name));
}

Rect Sprite::uvRect() const {
  // Avoids dividing by zero. Otherwise 32 pixels from x 16 in a 64-wide texture give x 0.25 and
  // width 0.5.
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {};
  const float width = static_cast<float>(texture_->width());
  const float height = static_cast<float>(texture_->height());
  return {rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height};
}

}  // namespace engine
