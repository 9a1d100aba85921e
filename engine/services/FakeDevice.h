#pragma once

#include <string>

#include "engine/services/Device.h"

namespace engine {

// A device a test sets up: platform, build version and a clock that moves only when told.
class FakeDevice : public Device {
 public:
  std::string platform() const override { return platform_; }
  std::string buildVersion() const override { return buildVersion_; }
  std::chrono::sys_seconds Now() const override { return now_; }

  void SetPlatform(std::string platform) { platform_ = std::move(platform); }
  void SetBuildVersion(std::string version) { buildVersion_ = std::move(version); }
  void SetNow(std::chrono::sys_seconds now) { now_ = now; }

 private:
  std::string platform_ = "Linux";
  std::string buildVersion_ = "1.0";
  // Monday 5 January 2026, 10:00.
  std::chrono::sys_seconds now_ =
      std::chrono::sys_days{std::chrono::January / 5 / 2026} + std::chrono::hours(10);
};

}  // namespace engine
