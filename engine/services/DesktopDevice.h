#pragma once

#include "engine/services/Device.h"

namespace engine {

// The platform as SDL names it, the project's version and the system clock.
class DesktopDevice : public Device {
 public:
  std::string platform() const override;
  std::string buildVersion() const override;
  std::chrono::sys_seconds Now() const override;
};

}  // namespace engine
