#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Where assets are found by their relative path (e.g. "content/coptic.json"), searched in
// order: the build's generated assets first, then the authored ones.
class AssetFolders {
 public:
  explicit AssetFolders(std::vector<std::filesystem::path> folders)
      : folders_(std::move(folders)) {}

  // The first folder's file at `relative`; none for a missing file or a path that would leave
  // the asset folders (absolute, or with "..").
  std::optional<std::filesystem::path> Find(std::string_view relative) const {
    const std::filesystem::path path(relative);
    if (path.empty() || path.is_absolute()) return std::nullopt;
    for (const auto& part : path) {
      if (part == "..") return std::nullopt;
    }
    for (const auto& folder : folders_) {
      std::error_code error;
      if (std::filesystem::is_regular_file(folder / path, error)) return folder / path;
    }
    return std::nullopt;
  }
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace engine
