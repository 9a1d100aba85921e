#pragma once

#include <string>

#include "engine/core/Component.h"

namespace quillora::test {

// Stands in for a real stage: a tap on the right half of the screen ends the current stage
// completed (a mini-game with 3 stars), on the left half not completed.
class TestStageEnder : public engine::Component {
 public:
  std::string label;
  void OnUpdate() override;
  static void Register();
};

}  // namespace quillora::test
