/*
 * Declares the single call that makes the quiz components known by name.
 */
#pragma once

namespace com::Orblin::Verdanta::Quiz {

void RegisterQuizComponents();

}  // namespace com::Orblin::Verdanta::Quiz
