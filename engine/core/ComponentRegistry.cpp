/*
 * Looks up component types by name or by C++ type, and fields and handlers by name within one
 * type; a miss gives nullptr.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  // The result points into the vector, so adding another field afterwards may leave it dangling.
  auto it = std::find_if(fields.begin(), fields.end(), [&](auto& f) { return f.name == field; });
  return it == fields.end() ? nullptr : &*it;
}

const HandlerInfo* ComponentType::FindHandler(std::string_view handler) const {
  auto it =
      std::find_if(handlers.begin(), handlers.end(), [&](auto& h) { return h.name == handler; });
  return it == handlers.end() ? nullptr : &*it;
}

ComponentRegistry& ComponentRegistry::Global() {
  // Built on first use, so registration does not depend on the order in which static objects are
  // initialised.
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

ComponentType* ComponentRegistry::FindMutable(std::type_index type) {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> result;
  for (const ComponentType& type : types_) result.push_back(type.name);
  // types_ is in registration order; sorting makes the listing independent of it.
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace engine
