#pragma once

#include <string>
#include <vector>

#include "engine/services/Notifications.h"

namespace engine {

class SettingsStore;

// Keeps the channels and the schedule in the settings store, as one JSON document under one
// key, saved after every change. Nothing outside the game runs, so nothing is ever shown: the
// schedule is what a platform backend would hand to the system.
class DesktopNotifications : public Notifications {
 public:
  static constexpr const char* kStoreKey = "engine.notifications";

  // Reads what earlier runs scheduled. A value that cannot be read is logged and kept under
  // kStoreKey + ".unreadable", and the schedule starts empty.
  explicit DesktopNotifications(SettingsStore& store);

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification) override;
  std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
  bool Cancel(int id) override;
  void CancelAll() override;

  const std::vector<NotificationChannel>& channels() const { return channels_; }

 private:
  void Load();
  void Save();

  SettingsStore& store_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  int nextId_ = 1;
};

}  // namespace engine
