#pragma once

#include <string>

#include "engine/core/Component.h"

// Registers the reminder channel and schedules the repeating "come back and play" reminder
// when first started. The reminder of an earlier start is replaced, never piled up: a child
// who plays every day gets one reminder, a day after the last time, then every five days.
class AndroidNotifications : public engine::Component {
 public:
  // Authored.
  std::string channelId = "0";

  void OnStart() override;
};
