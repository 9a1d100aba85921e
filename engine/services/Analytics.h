/*
 * Defines the kinds of progress and error events, the fixed words that stand for them in output,
 * and the interface through which play reports them. A backend implements the three calls; the
 * text forms live here, so backends that use them share one spelling.
 */
#pragma once

#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Fail, Complete };
enum class ErrorSeverity { Info, Warning, Error, Critical };

inline std::string_view ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Fail:
      return "fail";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Start:
      // Start leaves the switch and shares the final return, which also gives a value outside the
      // enumerators a word.
      break;
  }
  return "start";
}

inline std::string_view ToString(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Info:
      return "info";
    case ErrorSeverity::Warning:
      return "warning";
    case ErrorSeverity::Critical:
      return "critical";
    case ErrorSeverity::Error:
      break;
  }
  return "error";
}

// Progress and error events about play. Each call sends exactly one event; nothing is batched.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Initialize() = 0;
  virtual void Progression(ProgressionStatus status, std::string_view name) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, std::string_view message) = 0;
};

}  // namespace engine
