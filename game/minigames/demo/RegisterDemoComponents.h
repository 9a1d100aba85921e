/*
 * Declares the call that registers the demo's component by name.
 */
#pragma once

namespace com::Orblin::Verdanta::MiniGames::Demo {

void RegisterDemoComponents();

}  // namespace com::Orblin::Verdanta::MiniGames::Demo
