/*
 * Answers from SDL, a version macro set outside this code, and the system clock.
 */
#include "engine/services/DesktopDevice.h"

#include <SDL.h>

namespace engine {

std::string DesktopDevice::platform() const {
  return SDL_GetPlatform();
}

std::string DesktopDevice::buildVersion() const {
  return QUILLORA_BUILD_VERSION;
}

std::chrono::sys_seconds DesktopDevice::Now() const {
  // Floor drops the fraction: 12.9 seconds becomes 12.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace engine
