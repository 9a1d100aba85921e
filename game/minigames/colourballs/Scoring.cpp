/*
 * Finds the label on its own object once, then writes the shared total every frame.
 */
#include "game/minigames/colourballs/Scoring.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/TextLabel.h"

void Scoring::OnStart() {
  score = GetComponent<engine::TextLabel>();
}

void Scoring::OnUpdate() {
  if (score) score->SetText("score: " + std::to_string(scoreValue));
}
