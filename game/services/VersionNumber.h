#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A dotted version of two to four non-negative whole parts (major, minor, then optionally build
// and revision). Compared part by part from the left; a part that is absent counts lower than
// any part that is present, so 1.2 is below 1.2.0.
class VersionNumber {
 public:
  // Nullopt for anything else: empty, one part, five parts, signs, spaces, letters.
  static std::optional<VersionNumber> Parse(std::string_view text);

  // Negative, zero or positive as this is lower than, equal to or higher than `other`.
  int CompareTo(const VersionNumber& other) const;

 private:
  std::vector<unsigned> parts_;
};
