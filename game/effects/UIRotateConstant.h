#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Spins an element about the view axis.
class UIRotateConstant : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  float speed = 10;  // degrees per second

  void OnUpdate() override;
};
