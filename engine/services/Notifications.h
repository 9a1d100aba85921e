#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  // The scheduler's importance scale; 3 is its normal level.
  int importance = 3;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // Handed back to the game when the player opens the game from the notification.
  std::string data;
  bool dismissOnTap = true;
  std::chrono::sys_seconds firstFire{};
  // Zero for a notification that fires once.
  std::chrono::seconds repeatInterval{0};
};

struct ScheduledNotification {
  int id = 0;
  Notification notification;
};

// Local notifications (reminders): channels, and notifications scheduled on them that live
// outside the run.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // A channel with the id of an earlier one replaces it.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // The new notification's id (positive, never reused); 0 when it could not be scheduled.
  virtual int Schedule(const Notification& notification) = 0;
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
  // False when no notification has that id.
  virtual bool Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace engine
