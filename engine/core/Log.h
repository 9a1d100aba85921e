#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The debug log. Lines go to stderr unless a capture is installed; tests capture them.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);
  // Lowest level written to stderr (Debug lines are hidden by default).
  static void SetStderrLevel(LogLevel level);
};

// Collects every log line while alive; restores the previous sink when it goes.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // True when some line of that level contains the text.
  bool Contains(std::string_view text, LogLevel level) const;
  bool ContainsInfo(std::string_view text) const { return Contains(text, LogLevel::Info); }
  bool ContainsError(std::string_view text) const { return Contains(text, LogLevel::Error); }
  int Count(std::string_view text) const;
  // The messages logged at error level, in order.
  std::vector<std::string> Errors() const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  Log::Sink previous_;
};

}  // namespace engine
