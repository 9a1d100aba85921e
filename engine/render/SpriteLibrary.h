#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites found by name in asset folders. A name is a PNG's path under a folder, with or without
// the extension ("letters/letter_alfa_small"), or, shorter, just its file name
// ("letter_alfa_small").
// Folders are searched in the order given, and inside a folder paths in sorted order, so a
// short name that several files share always finds the same one. Each picture is loaded once.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::vector<std::filesystem::path> roots = {});

  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  void SetRoots(std::vector<std::filesystem::path> roots);

  // Nothing when no folder has it (logged once per name) or it cannot be read.
  std::shared_ptr<Sprite> Find(std::string_view name);
  bool Exists(std::string_view name);
  // Looks at the folders again (after files were added).
  void Rescan();

 private:
  void ScanIfNeeded();
  std::optional<std::filesystem::path> Locate(std::string_view name) const;
  std::string RootList() const;

  std::vector<std::filesystem::path> roots_;
  bool scanned_ = false;
  // Both the path form and the short form of every picture; the first one found wins.
  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> loaded_;
  std::map<std::filesystem::path, std::shared_ptr<Sprite>> byFile_;
};

}  // namespace engine
