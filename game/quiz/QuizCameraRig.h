#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace com::Orblin::Verdanta::Quiz {

// Keeps the course camera level with the boat along the river while the view stays centred on
// the course, so the child sees the boat move between the gates.
class QuizCameraRig : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  float offsetZ_ = 0;
};

}  // namespace com::Orblin::Verdanta::Quiz
