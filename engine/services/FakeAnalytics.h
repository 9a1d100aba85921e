#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

// Records every event for tests.
class FakeAnalytics : public Analytics {
 public:
  struct Event {
    // "progression" or "error".
    std::string kind;
    // The progression status or the error severity, as written to the desktop file.
    std::string level;
    // The progression name or the error message.
    std::string text;
    bool operator==(const Event&) const = default;
  };

  void Initialize() override { ++initializeCount_; }
  void Progression(ProgressionStatus status, std::string_view name) override {
    events_.push_back({"progression", std::string(ToString(status)), std::string(name)});
  }
  void ErrorEvent(ErrorSeverity severity, std::string_view message) override {
    events_.push_back({"error", std::string(ToString(severity)), std::string(message)});
  }

  const std::vector<Event>& events() const { return events_; }
  int initializeCount() const { return initializeCount_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
  int initializeCount_ = 0;
};

}  // namespace engine
