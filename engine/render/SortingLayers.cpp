/*
 * Maps layer names to their index in a back-to-front list, with "Default" as the answer for names
 * not in it. The constructor fixes that fallback index, so IndexOf can rely on it.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SortingLayers::SortingLayers(std::vector<std::string> backToFront)
    : names_(std::move(backToFront)) {
  auto found = std::find(names_.begin(), names_.end(), kDefault);
  // insert returns a fresh iterator, needed because growing the vector invalidates the old one.
  // {"Sky", "World"} becomes three names with "Default" at index 2.
  if (found == names_.end()) found = names_.insert(names_.end(), std::string(kDefault));
  defaultIndex_ = static_cast<int>(found - names_.begin());
}

int SortingLayers::IndexOf(std::string_view name) const {
  auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return static_cast<int>(found - names_.begin());
  if (reported_.emplace(name).second)
    Log::Error("Unknown sorting layer \"" + std::string(name) + "\"; drawn in \"Default\"");
  return defaultIndex_;
}

}  // namespace engine
