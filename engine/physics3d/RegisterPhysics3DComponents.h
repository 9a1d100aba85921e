#pragma once

namespace engine {

// Registers Rigidbody, the colliders and CharacterController with their authored fields.
void RegisterPhysics3DComponents();

}  // namespace engine
