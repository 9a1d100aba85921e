/*
 * Declares the call that adds the Study stage's components to the engine's registry.
 */
#pragma once

namespace com::Orblin::Verdanta::Study {

void RegisterStudyComponents();

}  // namespace com::Orblin::Verdanta::Study
