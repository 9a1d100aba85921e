/*
 * Passes the report page to the URL opener and returns its answer, whether or not Configure was
 * called.
 */
#include "engine/services/DesktopProblemReports.h"

#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"

namespace engine {

bool DesktopProblemReports::Configure() {
  // Only the first call returns true.
  if (configured_) return false;
  configured_ = true;
  Log::Debug("Problem reports: configured with the defaults");
  return true;
}

bool DesktopProblemReports::Open(std::string_view reportPage) {
  return opener_.Open(reportPage);
}

}  // namespace engine
