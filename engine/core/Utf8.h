#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one UTF-8 decoder of the game, its tools and the UI. A character is a code point, never
// a byte. A malformed sequence reads as one U+FFFD per maximal subpart: the longest run of
// bytes that begins a well-formed sequence without finishing it, or else a single byte. So a
// truncated letter is one replacement, a stray or unexpected byte is one each (overlong forms,
// surrogates and values past U+10FFFF are caught at the byte that makes them so), and a bad
// byte never takes the good character after it with it.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  struct Character {
    char32_t codePoint = kReplacement;  // kReplacement when malformed
    std::size_t length = 0;             // bytes taken, at least one of non-empty input
    bool malformed = false;
  };
  // The character at the start of `bytes`; nothing taken from empty input.
  static Character Next(std::string_view bytes);

  struct Decoded {
    std::u32string text;
    std::optional<std::size_t> firstErrorByte;  // byte offset of the first malformed sequence
  };
  static Decoded Decode(std::string_view bytes);

  // The bytes cut into one piece per character, a malformed piece kept as its bytes, so joining
  // the pieces always gives back the input.
  static std::vector<std::string> Split(std::string_view bytes);
};

}  // namespace engine
