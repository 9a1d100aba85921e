/*
 * Turns a vibration request into one debug log line with its length.
 */
#include "engine/services/DesktopVibration.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void DesktopVibration::Vibrate(int64_t milliseconds) {
  Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms");
}

}  // namespace engine
