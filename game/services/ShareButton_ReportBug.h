#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::Core {

// The map's share button and report-a-problem link. Both leave the game, so both wait for a
// grown-up's answer at the parental gate first.
class ShareButton_ReportBug : public engine::Component {
 public:
  // Authored.
  std::string reportBugLink;
  std::string androidLink;
  std::string iosLink;
  engine::Ref<engine::Object> parentalGate;

  void OnShareButtonPressed();
  void OnReportBugPressed();

 private:
  void Share();
};

}  // namespace com::Orblin::Verdanta::Core
