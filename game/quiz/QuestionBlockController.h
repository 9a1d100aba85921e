#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Collider;
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

namespace com::Orblin::Verdanta::Quiz {

// One question of the course: three pictures, each above the gate that answers it.
class QuestionBlockController : public engine::Behaviour {
 public:
  static inline engine::Event<bool> OnShow{"OnShow"};

  // Restarted by the identifiers "Show" and "Hide".
  std::vector<engine::Ref<engine::TweenAnimation>> animations;
  // Enabled only while the block is shown.
  std::vector<engine::Ref<engine::Collider>> colliders;
  // The pictures, in gate-key order.
  std::vector<engine::Ref<engine::SpriteRenderer>> choices;
  bool isShown = false;

  // Picture names, one per choice, as the content gives them.
  void Setup(const std::vector<std::string>& images);
  void ShowWithAnim(bool show);
  void Show();
  void Hide();
  void SetShown(bool shown);
};

}  // namespace com::Orblin::Verdanta::Quiz
