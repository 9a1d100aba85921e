#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace assetgen {

// What each generated file was last made from: one line per file, "<hash> <relative path>" (the
// hash holds no space), in the output folder. An unreadable or damaged manifest only means those
// files are made again.
class Manifest {
 public:
  static constexpr const char* kFileName = ".assetgen-manifest";

  static Manifest Load(const std::filesystem::path& file);
  // Writes through a temporary file and a rename: an interrupted build keeps the old manifest.
  void Save(const std::filesystem::path& file) const;

  bool Matches(const std::string& output, const std::string& hash) const;
  void Record(const std::string& output, const std::string& hash) { hashes_[output] = hash; }

 private:
  std::map<std::string, std::string> hashes_;
};

}  // namespace assetgen
