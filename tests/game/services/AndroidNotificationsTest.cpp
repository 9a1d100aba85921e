/*
 * Checks the reminder that the game schedules when it starts. Each simulated start sets the fake
 * device's clock, creates the component, runs one frame and destroys the object, while the fake
 * notification service keeps its contents between starts. That lets the tests look at one start
 * closely and then at what remains after several.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/World.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/FakeNotifications.h"
#include "engine/services/ServiceFakes.h"
#include "engine/testing/World.h"
#include "game/services/AndroidNotifications.h"

namespace {

using std::chrono::days;
using std::chrono::hours;

class AndroidNotificationsTest : public ::testing::Test {
 protected:
  engine::ServiceFakes& fakes() { return harness.world().Service<engine::ServiceFakes>(); }
  // One start of the game at `now`: the component's object is made and its first frame runs.
  void StartGameAt(std::chrono::sys_seconds now) {
    // The clock is set before the component exists, because the reminder's time is derived from
    // it.
    fakes().device().SetNow(now);
    engine::Object& object = harness.world().CreateObject("Notifications");
    object.AddComponent<AndroidNotifications>();
    harness.RunFrames(1);
    // Removes the component so that the next start is made by a new one, as in a new run.
    harness.world().Destroy(object);
  }

  engine::testing::World harness;
  // Monday 5 January 2026.
  const std::chrono::sys_days monday = std::chrono::sys_days{std::chrono::January / 5 / 2026};
};

TEST_F(AndroidNotificationsTest, AStartAtTenOnMondayRemindsOnTuesdayAtTenThenEveryFiveDays) {
  StartGameAt(monday + hours(10));
  const auto& channels = fakes().notifications().channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].id, "0");
  EXPECT_EQ(channels[0].name, "Lets Play");
  EXPECT_EQ(channels[0].description, "Lets Play again");
  EXPECT_EQ(channels[0].importance, 3);

  const auto scheduled = fakes().notifications().Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  const engine::Notification& reminder = scheduled[0].notification;
  EXPECT_EQ(reminder.channel, "0");
  EXPECT_EQ(reminder.title, "We Miss You!");
  EXPECT_EQ(reminder.text, "Lets Play Quillora Again");
  EXPECT_EQ(reminder.smallIcon, "icon0");
  EXPECT_EQ(reminder.largeIcon, "icon00");
  EXPECT_EQ(reminder.data, R"({"title": "Notification 1", "data": "200"})");
  EXPECT_TRUE(reminder.dismissOnTap);
  // Monday 10:00 plus one day is Tuesday 10:00, so the hour of the start is kept.
  EXPECT_EQ(reminder.firstFire, monday + days(1) + hours(10));
  EXPECT_EQ(reminder.repeatInterval, days(5));
}

TEST_F(AndroidNotificationsTest, StartingThreeTimesKeepsOneReminderDueADayAfterTheLastStart) {
  // Someone else's notification on another channel is left alone.
  engine::Notification other;
  // The title matches the game's own reminder on purpose, leaving the channel to tell them apart.
  other.channel = "news";
  other.title = "We Miss You!";
  const int otherId = fakes().notifications().Schedule(other);

  StartGameAt(monday + hours(10));
  StartGameAt(monday + days(1) + hours(9));
  // Starts on Monday at 10, Tuesday at 9 and Thursday at 18; only the last counts, so the reminder
  // is due on Friday at 18, which is Monday plus 4 days and 18 hours.
  StartGameAt(monday + days(3) + hours(18));
  const auto scheduled = fakes().notifications().Scheduled();
  // The foreign notification plus a single reminder, though three starts each scheduled one.
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].id, otherId);
  EXPECT_EQ(scheduled[1].notification.firstFire, monday + days(4) + hours(18));
  EXPECT_EQ(fakes().notifications().channels().size(), 1u);
}

}  // namespace
