#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace assetgen {

// One file to generate.
struct AssetJob {
  std::string output;  // relative to the output folder
  std::string kind;    // what it is, for the progress line
  std::string hash;    // of everything the file is made from, generator version included
  // Writes the file at `target` (its folder exists); throws with a message naming the input.
  std::function<void(const std::filesystem::path& target)> make;
};

}  // namespace assetgen
