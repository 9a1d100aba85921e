#pragma once

#include <filesystem>
#include <string>

#include "engine/services/Analytics.h"

namespace engine {

// Appends each event as one JSON line to a file in the data folder; nothing leaves the machine.
// A line is written and flushed per event, so a crash loses at most the event being written.
// Lines look like
//   {"time_ms":1718000000000,"event":"progression","status":"start","name":"level 1"}
//   {"time_ms":1718000000000,"event":"error","severity":"error","message":"..."}
// Text that is not valid UTF-8 is written with replacement characters.
class DesktopAnalytics : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // No file (an empty path) keeps events in the debug log only.
  explicit DesktopAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

  void Initialize() override;
  void Progression(ProgressionStatus status, std::string_view name) override;
  void ErrorEvent(ErrorSeverity severity, std::string_view message) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void Append(const std::string& line);

  std::filesystem::path file_;
  // One error per run is enough when the file cannot be written.
  bool reportedFailure_ = false;
};

}  // namespace engine
