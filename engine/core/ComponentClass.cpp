#include "engine/core/ComponentClass.h"

#include <unordered_map>

namespace engine {

uint32_t ComponentClass::IndexOf(const std::type_info& type) {
  // By address: a class whose type_info is duplicated only gets a second number.
  static std::unordered_map<const std::type_info*, uint32_t> indices;
  auto [it, added] = indices.try_emplace(&type, static_cast<uint32_t>(indices.size() + 1));
  return it->second;
}

}  // namespace engine
