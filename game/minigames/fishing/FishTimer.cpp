/*
 * Takes each frame's time off the class-wide count, holds it at zero and writes it rounded: 59.5
 * shows as 60, and 58.5 as 58.
 */
#include "game/minigames/fishing/FishTimer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/TextLabel.h"

void FishTimer::OnStart() {
  timerText = GetComponent<engine::TextLabel>();
}

void FishTimer::OnUpdate() {
  timer = std::max(0.0f, timer - static_cast<float>(world().clock().deltaTime()));
  // Halves go to the even neighbour.
  if (timerText)
    timerText->SetText(std::to_string(static_cast<int>(std::nearbyint(timer))) + " sec");
}
