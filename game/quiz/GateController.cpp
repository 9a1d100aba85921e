/*
 * Listens to the boat's static detect event while enabled. Each gate compares the announced
 * pointer with itself, so lighting one gate unlights the others, and a null announcement returns
 * them all to normal.
 */
#include "game/quiz/GateController.h"

#include "engine/core/Object.h"
#include "game/quiz/BoatController.h"

namespace com::Orblin::Verdanta::Quiz {

void GateController::OnEnable() {
  BoatController::OnGateDetect.Add(this, &GateController::BoatController_OnGateDetect);
}

void GateController::OnDisable() {
  BoatController::OnGateDetect.Remove(this, &GateController::BoatController_OnGateDetect);
}

void GateController::BoatController_OnGateDetect(GateController* gateController) {
  const bool aimed = gateController == this;
  if (highlight) highlight->SetActive(aimed);
  if (normal) normal->SetActive(!aimed);
}

}  // namespace com::Orblin::Verdanta::Quiz
