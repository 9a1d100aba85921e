#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// A component of an object, looked up again only when asked on another object or after the
// world's components changed: for lookups made many times a frame (the UI's layout).
template <class T>
class CachedComponent {
 public:
  T* Get(const Object* object) {
    if (!object) return nullptr;
    const uint64_t version = object->world().componentsVersion();
    if (object != object_ || version != version_) {
      object_ = object;
      version_ = version;
      found_ = object->GetComponent<T>();
    }
    return found_;
  }

 private:
  const Object* object_ = nullptr;
  uint64_t version_ = 0;
  T* found_ = nullptr;
};

}  // namespace engine
