/*
 * Answers for a component through its owning object, so transform, world, name and Describe need
 * it to be attached. Turning it on or off goes through the world, which makes the hook calls.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
  return object_->transform();
}

World& Component::world() const {
  return object_->world();
}

const std::string& Component::name() const {
  return object_->name();
}

std::string Component::typeName() const {
  if (const ComponentType* type = ComponentRegistry::Global().Find(*this)) return type->name;
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? demangled.get() : typeid(*this).name();
}

std::string Component::Describe() const {
  return typeName() + " on '" + object().Path() + "'";
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is kept even while the object is inactive, but no hook is called then.
  if (!alive() || !object_->activeInHierarchy()) return;
  if (enabled) {
    world().CallEnable(*this);
  } else {
    world().CallDisable(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return alive() && enabled_ && object_->activeInHierarchy();
}

}  // namespace engine
