#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace com::Orblin::Verdanta::Core {

// A "character" of content text is a code point, never a byte.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // The text cut into one string per code point. A malformed byte becomes a piece of its own,
  // so joining the pieces always gives back the input.
  static std::vector<std::string> Split(std::string_view text);
  // The code points of the text; malformed sequences read as U+FFFD.
  static std::vector<char32_t> Decode(std::string_view text);

 private:
  // Length of the well-formed sequence starting at `text[at]`, 0 when it is malformed.
  static std::size_t SequenceLength(std::string_view text, std::size_t at, char32_t& value);
};

}  // namespace com::Orblin::Verdanta::Core
