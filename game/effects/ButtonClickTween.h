#pragma once

#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"

namespace com::Orblin::Verdanta::Core {

// Plays a press animation on the button of its object and performs the real action (onClick)
// only when the animation has ended. With blockUI all UI input is off meanwhile.
class ButtonClickTween : public engine::Component {
 public:
  engine::Vec3 target{0.9f, 0.9f, 0.9f};
  engine::Ease easing = engine::Ease::OutQuad;
  float duration = 0.3f;
  bool blockUI = true;
  engine::Callbacks<> onClick;

  void Press();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Finish();
  void SetUiEnabled(bool enabled);

  bool blocking_ = false;
};

}  // namespace com::Orblin::Verdanta::Core
