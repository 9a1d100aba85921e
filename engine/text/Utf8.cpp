#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed sequence at the start of bytes, or 0 when it is malformed
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t SequenceLength(std::string_view bytes, char32_t& out) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    out = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

// A malformed sequence swallows its lead byte and the continuation bytes that follow it.
std::size_t MalformedLength(std::string_view bytes) {
  std::size_t length = 1;
  while (length < bytes.size() && length < 4 &&
         (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

}  // namespace

Utf8::Decoded Utf8::Decode(std::string_view bytes) {
  Decoded decoded;
  decoded.text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    char32_t value = 0;
    std::size_t length = SequenceLength(bytes.substr(at), value);
    if (length == 0) {
      if (!decoded.firstErrorByte) decoded.firstErrorByte = at;
      value = kReplacement;
      length = MalformedLength(bytes.substr(at));
    }
    decoded.text.push_back(value);
    at += length;
  }
  return decoded;
}

}  // namespace engine
