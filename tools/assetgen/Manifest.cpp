/*
 * Holds a map from output path to hash, loaded from and saved as plain text.
 */
#include "Manifest.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {

Manifest Manifest::Load(const std::filesystem::path& file) {
  Manifest manifest;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Splitting at the first space keeps spaces in paths intact. Lines lacking either part are
    // skipped, and a missing file yields an empty manifest.
    const std::size_t space = line.find(' ');
    if (space != std::string::npos && space > 0 && space + 1 < line.size()) {
      manifest.hashes_[line.substr(space + 1)] = line.substr(0, space);
    }
  }
  return manifest;
}

void Manifest::Save(const std::filesystem::path& file) const {
  std::filesystem::path partial = file;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::trunc);
    for (const auto& [output, hash] : hashes_) out << hash << ' ' << output << '\n';
    // Flushing brings out buffered write errors before the rename replaces the old manifest; the
    // enclosing block then closes the stream.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
  }
  std::filesystem::rename(partial, file);
}

bool Manifest::Matches(const std::string& output, const std::string& hash) const {
  const auto it = hashes_.find(output);
  return it != hashes_.end() && it->second == hash;
}

}  // namespace assetgen
