#include "game/effects/AdjustSizeDelta.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace com::Orblin::Verdanta::Core {

void AdjustSizeDelta::Adjust() {
  auto* rect = object().GetComponent<engine::RectTransform>();
  const engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  const float scale = parent ? parent->transform().localScale().y : 0;
  if (scale == 0) {
    // A flat or missing parent would make the height infinite; leave the element as it is.
    engine::Log::Error("AdjustSizeDelta on '" + object().name() +
                       "': needs a layout element under a parent layout element of non-zero "
                       "vertical scale");
    return;
  }
  const float height = rect->rect().height;
  rect->SetSizeDelta({rect->sizeDelta.x, rect->sizeDelta.y + height / scale - height});
}

}  // namespace com::Orblin::Verdanta::Core
