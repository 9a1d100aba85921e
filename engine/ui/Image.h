#pragma once

#include "engine/math/Vec4.h"
#include "engine/render/ImageFill.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Authored as numbers: 0 simple, 1 sliced, 2 filled.
enum class ImageType { Simple, Sliced, Filled };

// A sprite (or a plain colour without one) stretched over the box. Sliced keeps the sprite's
// borders (`border`, sprite pixels: left, bottom, right, top) unstretched, so one rounded panel
// serves every size. Filled shows only `fillAmount` of it.
class Image : public Graphic {
 public:
  SpriteAsset sprite;
  ImageType type = ImageType::Simple;
  Vec4 border;
  // Authored as numbers: 0 horizontal, 1 vertical, 2 radial.
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  // Authored as numbers: 0 bottom, 1 right, 2 top, 3 left.
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  float fillAmountValue() const { return fillAmount; }
  void SetFillAmount(float amount);
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = SpriteAsset(std::move(value)); }

  void Draw(UiPainter& painter, float alpha) override;

 private:
  void DrawSliced(UiPainter& painter, const Sprite& picture, const Color& color);
  ScreenQuad ToScreen(const Rect& local) const;
};

}  // namespace engine
