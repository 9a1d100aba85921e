#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace com::Orblin::Verdanta::Core {

// The real settings.db of every shipped version: tests/fixtures/stores/<version>/.
inline const std::filesystem::path kShippedStores = QUILLORA_SOURCE_DIR "/tests/fixtures/stores";

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace com::Orblin::Verdanta::Core
