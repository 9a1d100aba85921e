#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// The one value an authored handler binding may carry (a button that calls Switch("AR")).
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

// Converts a bound argument to a handler's parameter type; false when it does not fit.
template <class P>
bool ArgumentAs(const Argument& argument, std::decay_t<P>& out) {
  using T = std::decay_t<P>;
  if (const T* exact = std::get_if<T>(&argument)) {
    out = *exact;
    return true;
  }
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(&argument)) {
      out = static_cast<float>(*whole);
      return true;
    }
  }
  return false;
}

}  // namespace engine
