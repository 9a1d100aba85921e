#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

// A countdown shown in whole seconds. It ends nothing, and since the time left belongs to the
// class, a later game goes on from where the last one stopped.
class FishTimer : public engine::Component {
 public:
  static constexpr float kStartSeconds = 60;
  static inline float timer = kStartSeconds;

  engine::Ref<engine::TextLabel> timerText;

  void OnStart() override;
  void OnUpdate() override;
};
