#pragma once

#include <string>
#include <string_view>

namespace assetgen {

class Utf8 {
 public:
  // Code points of well-formed UTF-8; throws std::invalid_argument on a malformed sequence.
  static std::u32string Decode(std::string_view text);
};

}  // namespace assetgen
