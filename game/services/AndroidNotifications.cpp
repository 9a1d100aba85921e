/*
 * Replaces the pending play reminder with a new one counted from the present start. The channel is
 * registered first, earlier reminders are cancelled next, and the new one is scheduled last, so
 * the cancelling loop cannot remove it.
 */
#include "game/services/AndroidNotifications.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"

namespace {

constexpr auto kFirstReminderAfter = std::chrono::days(1);
constexpr auto kReminderInterval = std::chrono::days(5);

engine::Notification Reminder(const std::string& channel, std::chrono::sys_seconds now) {
  engine::Notification reminder;
  reminder.channel = channel;
  reminder.title = "We Miss You!";
  reminder.text = "Lets Play Quillora Again";
  reminder.smallIcon = "icon0";
  reminder.largeIcon = "icon00";
  reminder.data = R"({"title": "Notification 1", "data": "200"})";
  reminder.dismissOnTap = true;
  // A start on Monday at 10:00 gives a first reminder on Tuesday at 10:00 and the next on Sunday
  // at 10:00.
  reminder.firstFire = now + kFirstReminderAfter;
  reminder.repeatInterval = kReminderInterval;
  return reminder;
}

}  // namespace

void AndroidNotifications::OnStart() {
  engine::Services& services = world().Service<engine::Services>();
  engine::Notifications& scheduler = services.notifications();
  scheduler.RegisterChannel({channelId, "Lets Play", "Lets Play again", 3});
  const engine::Notification reminder = Reminder(channelId, services.device().Now());
  for (const engine::ScheduledNotification& earlier : scheduler.Scheduled()) {
    const engine::Notification& each = earlier.notification;
    // Channel and title together identify an earlier reminder, so after a change to either, those
    // already scheduled no longer match and stay.
    if (each.channel == reminder.channel && each.title == reminder.title)
      scheduler.Cancel(earlier.id);
  }
  scheduler.Schedule(reminder);
}
