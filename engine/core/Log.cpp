/*
 * Sends each log line to one place: the installed sink if there is one, otherwise stderr. The sink
 * and the stderr level are function-local statics shared by the whole program. LogCapture swaps in
 * a sink that appends to its own list and puts the previous one back when destroyed, so nested
 * captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

LogLevel& StderrLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  // The level filter below applies to stderr alone; a sink receives Debug lines too.
  if (const Sink& sink = CurrentSink()) {
    sink(LogEntry{level, std::string(message)});
    return;
  }
  if (level < StderrLevel()) return;
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetStderrLevel(LogLevel level) {
  StderrLevel() = level;
}

// entries_ is declared before previous_, so the list already exists when the sink that fills it is
// installed.
LogCapture::LogCapture()
    : previous_(Log::SetSink([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

LogCapture::~LogCapture() {
  Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.message.find(text) != std::string::npos;
  });
}

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> errors;
  for (const LogEntry& entry : entries_)
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  return errors;
}

// Counts lines at any level, not occurrences: one line "a a" adds 1 for "a".
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.message.find(text) != std::string::npos;
  }));
}

}  // namespace engine
