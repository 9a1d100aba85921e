#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8 into code points. Each malformed sequence becomes one U+FFFD, so a bad string
// still shows everything that was readable.
class Utf8 {
 public:
  struct Decoded {
    std::u32string text;
    std::optional<std::size_t> firstErrorByte;  // byte offset of the first malformed sequence
  };

  static Decoded Decode(std::string_view bytes);
};

}  // namespace engine
