/*
 * Turns each event into a JSON object, adds the time, and appends it as a line to the debug log
 * and, if a path is set, to the file. Initialize creates the folder and should run before the
 * first event, since appending does not create it.
 */
#include "engine/services/DesktopAnalytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Line(json event) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  json line = {{"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
  // Merges the event's members into the object that holds the time; a member of the same name
  // would replace it.
  line.update(event);
  return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

void DesktopAnalytics::Initialize() {
  if (file_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error)
    Log::Error("Analytics: cannot create " + file_.parent_path().string() + ": " + error.message());
}

void DesktopAnalytics::Progression(ProgressionStatus status, std::string_view name) {
  Append(Line({{"event", "progression"}, {"status", ToString(status)}, {"name", name}}));
}

void DesktopAnalytics::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  Append(Line({{"event", "error"}, {"severity", ToString(severity)}, {"message", message}}));
}

void DesktopAnalytics::Append(const std::string& line) {
  Log::Debug("Analytics: " + line);
  if (file_.empty()) return;
  // Opened anew for each event in append mode, so earlier lines stay and a later event can succeed
  // after a failed one.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  if (!out && !reportedFailure_) {
    reportedFailure_ = true;
    Log::Error("Analytics: cannot append to " + file_.string());
  }
}

}  // namespace engine
