/*
 * Registers the throwing test component and its "Fail" handler by name.
 */
#include "Thrower.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::test {

void Thrower::Register() {
  ComponentRegistry::Global().Register<Thrower>("Thrower").Handler("Fail", &Thrower::Fail);
}

}  // namespace engine::test
