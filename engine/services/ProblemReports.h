#pragma once

#include <string_view>

namespace engine {

// The in-game problem reporting client: configured once, then a report page opened as an
// address through the URL opener (so it obeys the opener's rules).
class ProblemReports {
 public:
  virtual ~ProblemReports() = default;

  // True when this call configured the client; false when it already was.
  virtual bool Configure() = 0;
  virtual bool configured() const = 0;
  // False when the page was refused or could not be opened.
  virtual bool Open(std::string_view reportPage) = 0;
};

}  // namespace engine
