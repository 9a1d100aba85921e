/*
 * Folds strings and file contents into one running state, so the order of the Add calls matters.
 */
#include "Hasher.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

Hasher& Hasher::Add(std::string_view bytes) {
  for (char c : bytes) {
    // Plain char may be signed; without the cast, bytes above 127 would hash differently between
    // platforms.
    state_ ^= static_cast<unsigned char>(c);
    state_ *= 1099511628211ull;
  }
  // A separator, so ("ab", "c") and ("a", "bc") differ.
  state_ ^= 0xFFu;
  state_ *= 1099511628211ull;
  return *this;
}

Hasher& Hasher::AddFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  // Add closes each chunk with a separator, so the buffer size is part of the result: changing it
  // changes the hashes of files.
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    Add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
  }
  return *this;
}

std::string Hasher::Hex() const {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
  return text;
}

}  // namespace assetgen
