/*
 * Turns a font family name into the path of its installed file, or throws an error naming the
 * family.
 */
#include "FontLocator.h"

#include <stdexcept>

#include "engine/text/FontMatch.h"

namespace assetgen {

std::filesystem::path FontLocator::Find(const std::string& family) {
  const auto match = engine::MatchFontFamily(family);
  if (!match) {
    throw std::runtime_error("font \"" + family +
                             "\" is not installed (scripts/bootstrap installs the Noto fonts)");
  }
  return match->path;
}

}  // namespace assetgen
