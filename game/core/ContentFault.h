#pragma once

#include <string>

namespace com::Orblin::Verdanta::Core {

// One thing wrong with a content file: the file, the place inside it (member names joined by
// "/", e.g. "levels/level_03/copticWord/COP/text") and what is wrong there.
struct ContentFault {
  std::string file;
  std::string place;
  std::string message;

  // "FILE: PLACE: message", the form every tool prints.
  std::string ToString() const;
};

}  // namespace com::Orblin::Verdanta::Core
