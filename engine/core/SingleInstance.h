#pragma once

#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// The one-per-scene rule of registered instances: `self` takes `slot` unless a live instance
// already holds it, and otherwise destroys its own object. True when `self` is the instance.
template <class T, class Self>
requires std::is_base_of_v<T, Self>
bool ClaimSingleInstance(Ref<T>& slot, Self& self) {
  if (slot && slot.get() != &self) {
    self.world().Destroy(self.object());
    return false;
  }
  slot = &self;
  return true;
}

}  // namespace engine
