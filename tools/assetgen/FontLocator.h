#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

class FontLocator {
 public:
  // The file of an installed font family. Fontconfig always answers with some font, so a
  // different family in the answer means the one asked for is not installed: that throws.
  static std::filesystem::path Find(const std::string& family);
};

}  // namespace assetgen
