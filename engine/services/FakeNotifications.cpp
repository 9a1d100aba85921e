/*
 * Keeps one channel per id and numbers notifications in the order they are scheduled.
 */
#include "engine/services/FakeNotifications.h"

#include <algorithm>

namespace engine {

void FakeNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Erasing first keeps ids unique; a channel registered again moves to the end of the list.
  std::erase_if(channels_, [&](const NotificationChannel& each) { return each.id == channel.id; });
  channels_.push_back(channel);
}

int FakeNotifications::Schedule(const Notification& notification) {
  scheduled_.push_back({nextId_, notification});
  return nextId_++;
}

bool FakeNotifications::Cancel(int id) {
  return std::erase_if(scheduled_,
                       [id](const ScheduledNotification& each) { return each.id == id; }) > 0;
}

}  // namespace engine
