#pragma once

#include <vector>

#include "engine/services/Notifications.h"

namespace engine {

// Keeps channels and notifications in memory, for tests.
class FakeNotifications : public Notifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification) override;
  std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
  bool Cancel(int id) override;
  void CancelAll() override { scheduled_.clear(); }

  const std::vector<NotificationChannel>& channels() const { return channels_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  // Starts at 1 because 0 means failure, and CancelAll leaves it alone so that old ids are not
  // handed out again.
  int nextId_ = 1;
};

}  // namespace engine
