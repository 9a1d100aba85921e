/*
 * Joins the three parts with colons into one printable line.
 */
#include "game/core/ContentFault.h"

namespace com::Orblin::Verdanta::Core {

std::string ContentFault::ToString() const {
  return file + ": " + place + ": " + message;
}

}  // namespace com::Orblin::Verdanta::Core
