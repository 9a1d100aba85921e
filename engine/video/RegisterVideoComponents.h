#pragma once

namespace engine {

// Registers VideoPlayer so scene files can use it.
void RegisterVideoComponents();

}  // namespace engine
