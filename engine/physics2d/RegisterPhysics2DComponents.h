#pragma once

namespace engine {

// Registers the 2D physics components and their authored fields; safe to call more than once.
void RegisterPhysics2DComponents();

}  // namespace engine
