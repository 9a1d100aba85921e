#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace assetgen {

// 64-bit FNV-1a: fast and stable across runs and machines, which is all the manifest needs (it
// guards against stale files, not against an adversary).
class Hasher {
 public:
  Hasher& Add(std::string_view bytes);
  // Throws naming the file when it cannot be read.
  Hasher& AddFile(const std::filesystem::path& path);
  std::uint64_t value() const { return state_; }
  std::string Hex() const;

 private:
  std::uint64_t state_ = 14695981039346656037ull;
};

}  // namespace assetgen
