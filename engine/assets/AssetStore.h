#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRequest.h"

namespace engine {

// An asset's whole content, and where it came from for messages.
struct Asset {
  std::string bytes;
  std::string source;
};

// Every file the game reads, found by name ("scenes/Main.json") in folders searched in order:
// the first folder that has the file wins. Reads hand out bytes, never paths, so that a packed
// or read-only store can take the folders' place.
class AssetStore {
 public:
  explicit AssetStore(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  // Nothing for an asset name; for any other, the message why it is not one. A name is a
  // relative path of non-empty parts joined by '/', none of them "." or "..", without
  // backslashes, so no name reaches outside the roots or has two spellings.
  static std::optional<std::string> NameProblem(std::string_view name);

  // The first root's file; nothing, and one error naming the request, when the name breaks the
  // rule, no root has the file or it cannot be read.
  std::optional<Asset> Read(std::string_view name, const AssetRequest& request) const;
  // Quietly: false for a bad name too.
  bool Exists(std::string_view name) const;
  // The names of the files under the folder `folder` ("" for every file), each once: those of
  // the first root first, each root's in sorted order. Nothing for a bad folder name.
  std::vector<std::string> List(std::string_view folder) const;

  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  // The roots in search order, for messages.
  std::string RootList() const;

 private:
  std::optional<std::filesystem::path> Locate(std::string_view name) const;

  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
