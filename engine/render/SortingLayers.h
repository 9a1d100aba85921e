#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named 2D sorting layers, back to front. "Default" is always one of them.
class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  SortingLayers() : SortingLayers(std::vector<std::string>{std::string(kDefault)}) {}
  // "Default" is added at the back when the list lacks it.
  explicit SortingLayers(std::vector<std::string> backToFront);

  const std::vector<std::string>& names() const { return names_; }
  // The layer's place from the back; an unknown name is logged once and sorts as "Default".
  int IndexOf(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  int defaultIndex_ = 0;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
