/*
 * Turns dotted text into a list of numbers and orders two such lists, the first difference from
 * the left deciding.
 */
#include "game/services/VersionNumber.h"

#include <charconv>

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  VersionNumber version;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    unsigned part = 0;
    // Unsigned from_chars takes neither a sign nor leading spaces: a version has neither.
    const auto [next, error] = std::from_chars(at, end, part);
    // Missing digits, as in "1..2" or after the last dot of "1.", and a part too large for
    // unsigned both end the parse.
    if (error != std::errc() || next == at) return std::nullopt;
    version.parts_.push_back(part);
    if (next == end) break;
    if (*next != '.') return std::nullopt;
    at = next + 1;
  }
  if (version.parts_.size() < 2 || version.parts_.size() > 4) return std::nullopt;
  return version;
}

int VersionNumber::CompareTo(const VersionNumber& other) const {
  for (size_t i = 0; i < parts_.size() || i < other.parts_.size(); ++i) {
    // Comparing 1.2 with 1.2.0, the first two parts match, then at i = 2 this one has run out and
    // the result is -1.
    if (i >= parts_.size()) return -1;
    if (i >= other.parts_.size()) return 1;
    if (parts_[i] != other.parts_[i]) return parts_[i] < other.parts_[i] ? -1 : 1;
  }
  return 0;
}
