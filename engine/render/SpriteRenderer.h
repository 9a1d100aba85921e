#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

// Draws a sprite at its object: the sprite's pivot on the object's position, one world unit
// per `pixelsPerUnit` of its pixels, through the object's rotation and scale.
class SpriteRenderer : public Component, public Renderable {
 public:
  SpriteAsset sprite;
  // Multiplies the sprite's pixels; alpha fades it.
  Color color = Color::White();
  // Mirrors the sprite about its pivot.
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayer = "Default";
  int orderInLayer = 0;

  // The sprite, looked up by name in the world's sprite library when needed.
  const std::shared_ptr<Sprite>& GetSprite();
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = SpriteAsset(std::move(value)); }

  void Collect(RenderQueue& queue) override;
};

}  // namespace engine
