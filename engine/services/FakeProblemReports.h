#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ProblemReports.h"
#include "engine/services/UrlOpener.h"

namespace engine {

// Records configuration and every report page asked for; a page the URL opener would refuse
// is refused here too.
class FakeProblemReports : public ProblemReports {
 public:
  bool Configure() override {
    ++configureCalls_;
    if (configured_) return false;
    configured_ = true;
    return true;
  }
  bool configured() const override { return configured_; }
  bool Open(std::string_view reportPage) override {
    requested_.emplace_back(reportPage);
    return UrlOpener::IsAllowed(reportPage);
  }

  int configureCalls() const { return configureCalls_; }
  const std::vector<std::string>& requested() const { return requested_; }

 private:
  bool configured_ = false;
  int configureCalls_ = 0;
  std::vector<std::string> requested_;
};

}  // namespace engine
