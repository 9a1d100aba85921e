#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/CopticDatabase.h"

namespace com::Orblin::Verdanta::Core {

// The saved form of the progress record: compact JSON,
// {"statsMap":{"<level key>":{"collectedStars":N,"playCounter":N},...}} in map order.
//
// Its version is an integer under a key of its own beside it (the document's shape is fixed):
// none in the stores written before versions were kept, 1 since, and the same shape in both.
class ProgressDocument {
 public:
  static constexpr int kVersion = 1;
  static std::string VersionKey(std::string_view progressKey);

  struct Result {
    // None when there is no record (an empty text or JSON null) or nothing could be read.
    std::optional<CopticDatabase::Stats> stats;
    // Empty when the text was a valid document (or absent); else what was wrong with it.
    std::string problem;
  };

  static std::string Write(const CopticDatabase::Stats& stats);
  // Reads what it can: a missing "statsMap" is an empty map, a missing member of a level is 0;
  // a member of the wrong kind reads as 0 and a level entry that is no object is left out, and
  // both are reported as the problem.
  static Result Parse(std::string_view text);
};

}  // namespace com::Orblin::Verdanta::Core
