#pragma once

#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace com::Orblin::Verdanta::Core {

// Scales an element, once at start, to fit the canvas width left beside other elements.
class ScaleWidth : public engine::Component {
 public:
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::RectTransform> canvasTrans;
  float cuttOffScalar = 1;
  bool canScaleDown = false;
  std::vector<engine::Ref<engine::RectTransform>> cuttOffTrans;
  engine::Callbacks<> OnScaleEvents;

  engine::Ref<engine::RectTransform> rectTransform;

  void OnCreate() override;
  void OnStart() override;

 private:
  float Factor() const;
};

}  // namespace com::Orblin::Verdanta::Core
