#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

// The colour-ball scene's score label. The total belongs to the class: it starts at 0 when the
// program starts and no scene resets it.
class Scoring : public engine::Component {
 public:
  static inline int scoreValue = 0;

  engine::Ref<engine::TextLabel> score;

  void OnStart() override;
  void OnUpdate() override;
};
