/*
 * Records the camera's z distance from the target at start and restores it in each late update,
 * leaving x and y alone.
 */
#include "game/quiz/QuizCameraRig.h"

#include "engine/core/Transform.h"

namespace com::Orblin::Verdanta::Quiz {

void QuizCameraRig::OnStart() {
  if (target) offsetZ_ = transform().position().z - target->position().z;
}

void QuizCameraRig::OnLateUpdate() {
  if (!target) return;
  engine::Vec3 position = transform().position();
  position.z = target->position().z + offsetZ_;
  transform().SetPosition(position);
}

}  // namespace com::Orblin::Verdanta::Quiz
