/*
 * Finds its own element on creation, then at start multiplies its scale by one computed factor and
 * notifies the listeners.
 */
#include "game/effects/ScaleWidth.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace com::Orblin::Verdanta::Core {

void ScaleWidth::OnCreate() {
  rectTransform = object().GetComponent<engine::RectTransform>();
}

void ScaleWidth::OnStart() {
  // The width is the divisor in Factor, so zero has to be ruled out first.
  if (!rectTransform || !canvasScaler || !canvasTrans || rectTransform->size().x <= 0) {
    engine::Log::Error("ScaleWidth on '" + object().name() +
                       "': needs its own layout element with a width, canvasScaler and "
                       "canvasTrans; left unscaled");
    return;
  }
  transform().SetLocalScale(transform().localScale() * Factor());
  OnScaleEvents.Invoke();
}

float ScaleWidth::Factor() const {
  float reserved = 0;
  for (const auto& cut : cuttOffTrans)
    if (cut) reserved += cut->size().x;
  // A canvas 1000 wide with 200 reserved, both scalars at 1 and an own width of 400 gives 800 /
  // 400 = 2.
  const float factor = (canvasTrans->size().x - reserved * cuttOffScalar) *
                       canvasScaler->scaleFactor() / rectTransform->size().x;
  return factor < 1 && !canScaleDown ? 1 : factor;
}

}  // namespace com::Orblin::Verdanta::Core
