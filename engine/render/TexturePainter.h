#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

// A brush: paint colour, radius in texels, and whether its edge is hard. A hard brush writes
// its colour exactly, so painted pixels can equal a trace texture's; a soft one fades out
// towards the rim and blends over what is there.
struct Brush {
  Color color = Color::White();
  float radius = 16.0f;
  bool hardEdge = true;

  template <class V>
  void VisitFields(V& visit) {
    visit("color", color);
    visit("radius", radius);
    visit("hardEdge", hardEdge);
  }
};

// A canvas texture on a mesh: paints brush dabs at texture coordinates (a ray hit on the
// object's MeshCollider gives them), clears, and hands the pixels back. The canvas is RGBA8 and
// starts fully transparent; painting changes the CPU copy, which the renderer uploads as the
// changed rectangle. On start it becomes the main texture of its object's MeshRenderer instance.
class TexturePainter : public Component {
 public:
  int width = 512;
  int height = 512;

  void OnStart() override;

  // The canvas, made at width × height when first needed.
  const std::shared_ptr<Texture>& canvas();
  // Paints one dab centred on the texture coordinate; coordinates outside 0..1 paint only the
  // part of the dab that falls on the canvas.
  void PaintAt(Vec2 uv, const Brush& brush);
  // Dabs along the segment close enough together to leave no gaps.
  void PaintLine(Vec2 fromUv, Vec2 toUv, const Brush& brush);
  // Back to fully transparent.
  void Reset();

 private:
  std::shared_ptr<Texture> canvas_;
};

}  // namespace engine
