#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "game/services/ParentalGate.h"

namespace quillora::test {

// The gate shown now (its first frame run, so it has its question), or null.
inline ParentalGate* OpenGate(engine::testing::World& harness) {
  harness.RunFrames(1);
  engine::Object* gate = harness.world().Find("Parental Gate");
  return gate ? gate->GetComponent<ParentalGate>() : nullptr;
}

// Types the right answer, as a grown-up would.
inline void AnswerGate(ParentalGate& gate) {
  for (char digit : std::to_string(gate.answer())) gate.PressDigit(digit - '0');
}

// A wrong answer of the right length.
inline void MisanswerGate(ParentalGate& gate) {
  for (char digit : std::to_string(gate.answer() + 1)) gate.PressDigit(digit - '0');
}

}  // namespace quillora::test
