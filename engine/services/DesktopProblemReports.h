#pragma once

#include "engine/services/ProblemReports.h"

namespace engine {

class UrlOpener;

// Opens the report page in the browser; configuring only marks the client ready.
class DesktopProblemReports : public ProblemReports {
 public:
  explicit DesktopProblemReports(UrlOpener& opener) : opener_(opener) {}

  bool Configure() override;
  bool configured() const override { return configured_; }
  bool Open(std::string_view reportPage) override;

 private:
  UrlOpener& opener_;
  bool configured_ = false;
};

}  // namespace engine
