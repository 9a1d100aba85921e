#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The folder that holds the running program, where an installed game finds its data.
class ProgramFolder {
 public:
  // Nothing when the platform cannot tell.
  static std::optional<std::filesystem::path> Find();
};

}  // namespace engine
