#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
class TweenAnimation;
}  // namespace engine

namespace com::Orblin::Verdanta::Quiz {

// The tries-left display. It only shows the count; the quiz manager decides the outcome.
class QuizHealth : public engine::Component {
 public:
  engine::Ref<engine::TweenAnimation> doAnim;
  engine::Ref<engine::TextLabel> healthText;
  int currentHealth = 3;
  bool loosed = false;

  void DecreaseHealth();
};

}  // namespace com::Orblin::Verdanta::Quiz
