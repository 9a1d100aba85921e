#include "engine/core/Utf8.h"

namespace engine {
namespace {

// How a lead byte goes on: its length, the bits it gives, and the range its second byte must
// fall in. The narrow ranges after E0, ED, F0 and F4 are what rule out overlong forms,
// surrogates and values past U+10FFFF.
struct Lead {
  std::size_t length = 0;  // 0: never starts a character
  char32_t bits = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
};

Lead ReadLead(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu};
  if (byte == 0xE0) return {3, byte & 0x0Fu, 0xA0, 0xBF};
  if (byte == 0xED) return {3, byte & 0x0Fu, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, byte & 0x0Fu};
  if (byte == 0xF0) return {4, byte & 0x07u, 0x90, 0xBF};
  if (byte == 0xF4) return {4, byte & 0x07u, 0x80, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, byte & 0x07u};
  return {};
}

}  // namespace

Utf8::Character Utf8::Next(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1, false};
  const Lead start = ReadLead(lead);
  if (start.length == 0) return {kReplacement, 1, true};
  char32_t value = start.bits;
  for (std::size_t i = 1; i < start.length; ++i) {
    if (i == bytes.size()) return {kReplacement, i, true};
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const unsigned char low = i == 1 ? start.secondLow : 0x80;
    const unsigned char high = i == 1 ? start.secondHigh : 0xBF;
    // The byte that breaks the sequence is not taken: it may start the next character.
    if (byte < low || byte > high) return {kReplacement, i, true};
    value = (value << 6) | (byte & 0x3Fu);
  }
  return {value, start.length, false};
}

Utf8::Decoded Utf8::Decode(std::string_view bytes) {
  Decoded decoded;
  decoded.text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const Character character = Next(bytes.substr(at));
    if (character.malformed && !decoded.firstErrorByte) decoded.firstErrorByte = at;
    decoded.text.push_back(character.codePoint);
    at += character.length;
  }
  return decoded;
}

std::vector<std::string> Utf8::Split(std::string_view bytes) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Next(bytes.substr(at)).length;
    pieces.emplace_back(bytes.substr(at, length));
    at += length;
  }
  return pieces;
}

}  // namespace engine
