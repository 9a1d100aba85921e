#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Casts of components to what their finders ask for (a class, a base, an interface), worked out
// by dynamic_cast once per concrete class and read from a table after that. Finders cast many
// times a frame, and a failing dynamic_cast compares type names as strings.
class ComponentClass {
 public:
  // The number of a component's concrete class; 0 is never given.
  static uint32_t IndexOf(const std::type_info& type);

  // The component as a T, or nothing when it is not one.
  template <class T>
  static T* Cast(Component* component);
  template <class T>
  static const T* Cast(const Component* component) {
    return Cast<T>(const_cast<Component*>(component));
  }

 private:
  enum class Answer : uint8_t { kUnknown, kNo, kYes };
  struct Entry {
    Answer answer = Answer::kUnknown;
    // From the Component to the T inside it: fixed for a concrete class.
    std::ptrdiff_t offset = 0;
  };
  // One table per type asked for, by class number.
  template <class T>
  static inline std::vector<Entry> table_;
};

template <class T>
T* ComponentClass::Cast(Component* component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return component;
  } else {
    const uint32_t index = component->classIndex_;
    if (index == 0) return dynamic_cast<T*>(component);  // not attached yet
    std::vector<Entry>& table = table_<std::remove_cv_t<T>>;
    if (index >= table.size()) table.resize(index + 1);
    Entry& entry = table[index];
    char* base = reinterpret_cast<char*>(component);
    if (entry.answer == Answer::kUnknown) {
      T* typed = dynamic_cast<T*>(component);
      entry = typed ? Entry{Answer::kYes, reinterpret_cast<char*>(typed) - base}
                    : Entry{Answer::kNo, 0};
      return typed;
    }
    return entry.answer == Answer::kYes ? reinterpret_cast<T*>(base + entry.offset) : nullptr;
  }
}

}  // namespace engine
