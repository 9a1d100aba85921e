/*
 * Decodes UTF-8 into code points in one pass, throwing with the byte offset where a malformed
 * sequence starts.
 */
#include "Utf8.h"

#include <stdexcept>

namespace assetgen {

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Counts the continuation bytes the lead byte calls for; -1 marks a continuation byte in lead
    // position.
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4 || text.size() - i <= static_cast<std::size_t>(extra)) {
      throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i));
    }
    // For E2 82 AC the mask is 0x0F, so code goes 0x2, 0x82, 0x20AC.
    char32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0u) != 0x80u)
        throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i));
      code = (code << 6) | (next & 0x3Fu);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as C0 80 for 0, and surrogates.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i));
    }
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace assetgen
