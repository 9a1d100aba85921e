/*
 * Switches the boat's scanner to the authored setting before firing OnTrigger. The event fires for
 * any collider with the boat tag, even without a BoatController above it.
 */
#include "game/quiz/BoatDetector.h"

#include "engine/core/Object.h"
#include "engine/physics3d/Collider.h"
#include "game/quiz/BoatController.h"
#include "game/quiz/QuizManager.h"

namespace com::Orblin::Verdanta::Quiz {

void BoatDetector::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(QuizManager::Tags_Boat)) return;
  if (auto* boat = other.object().GetComponentInParent<BoatController>())
    boat->ActivateScanner(ActiveteScanner);
  OnTrigger.Invoke();
}

}  // namespace com::Orblin::Verdanta::Quiz
