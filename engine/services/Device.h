#pragma once

#include <chrono>
#include <string>

namespace engine {

// What the game may ask about the device it runs on: which platform, which build of the game,
// and the time now (an injectable clock, so reminders and the like are testable).
class Device {
 public:
  static constexpr const char* kAndroid = "Android";

  virtual ~Device() = default;

  // "Android", "iOS", "Linux", ...
  virtual std::string platform() const = 0;
  // The running build's version text, e.g. "1.4".
  virtual std::string buildVersion() const = 0;
  virtual std::chrono::sys_seconds Now() const = 0;

  bool IsAndroid() const { return platform() == kAndroid; }
};

}  // namespace engine
