#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Analytics;
}

// Reports each level's progress to the analytics client: one event per call, nothing batched
// or kept. Lives for the whole run.
class AnalyticsCaller : public engine::Component {
 public:
  static inline engine::Ref<AnalyticsCaller> instance;

  void OnCreate() override;
  void OnStart() override;

  void ReportStartMiniGame(const std::string& levelNumber);
  void ReportFailMiniGame(const std::string& levelNumber);
  void ReportPrgressLevelComplete(const std::string& levelNumber);
  void RaiseErrorEvent(const std::string& message);

 private:
  engine::Analytics& analytics() const;
};
