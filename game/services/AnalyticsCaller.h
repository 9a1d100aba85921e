#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Reports each level's progress to analytics. For now each report only writes a log line; the
// service issue gives it the analytics client.
class AnalyticsCaller : public engine::Component {
 public:
  static inline engine::Ref<AnalyticsCaller> instance;

  void OnCreate() override;
  void ReportStartMiniGame(const std::string& levelNumber);
  void ReportPrgressLevelComplete(const std::string& levelNumber);
  void ReportFailMiniGame(const std::string& levelNumber);
};
