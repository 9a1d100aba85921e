/*
 * Cuts UTF-8 text into code points. Split and Decode walk the text in the same way, asking
 * SequenceLength at each position and stepping over one byte when it answers 0, so both return the
 * same number of items for the same input.
 */
#include "game/core/Utf8.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// Continuation bytes have the bit pattern 10xxxxxx.
bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// `at` must be below text.size(). When the result is 0, `value` may hold a partial number and must
// not be used.
std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at, char32_t& value) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    value = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    // `minimum` is the smallest value that needs this length; C0 80 decodes to 0, below 0x80, and
    // is refused as overlong.
    length = 2, minimum = 0x80, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, value = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) {
      return 0;
    }
    // Each continuation byte adds six bits: E2 B2 80 goes from 0x2 to 0xB2 to 0x2C80.
    value = (value << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  return length;
}

std::vector<std::string> Utf8::Split(std::string_view text) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size();) {
    char32_t value = 0;
    const std::size_t length = SequenceLength(text, at, value);
    // Taking at least one byte keeps the loop moving forward.
    const std::size_t taken = length == 0 ? 1 : length;
    pieces.emplace_back(text.substr(at, taken));
    at += taken;
  }
  return pieces;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> values;
  for (std::size_t at = 0; at < text.size();) {
    char32_t value = 0;
    const std::size_t length = SequenceLength(text, at, value);
    values.push_back(length == 0 ? kReplacement : value);
    at += length == 0 ? 1 : length;
  }
  return values;
}

}  // namespace com::Orblin::Verdanta::Core
