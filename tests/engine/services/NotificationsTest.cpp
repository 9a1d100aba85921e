/*
 * Checks that DesktopNotifications keeps its channels, scheduled reminders and id counter in a
 * settings store across restarts. The reminders come from one helper with fixed times, so the
 * expected dates are constants. Reopen plays the restart by building a new store and client on the
 * same file. The fake is held to the same rules for ids, cancelling and repeated channels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/FakeNotifications.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono;

// Monday 10:00 UTC.
const sys_seconds kMonday = sys_days{year{2024} / June / 10} + hours{10};

// The first fire is one day after now and the repeats are five days apart. dismissOnTap is left
// alone, so the restart test also sees its default come back as true.
Notification Reminder(sys_seconds now) {
  Notification reminder;
  reminder.channel = "0";
  reminder.title = "We Miss You!";
  reminder.text = "Lets Play Quillora Again";
  reminder.smallIcon = "icon0";
  reminder.largeIcon = "icon00";
  // JSON inside a string: its quotes have to survive being stored inside another JSON document.
  reminder.data = R"({"title": "Notification 1", "data": "200"})";
  reminder.firstFire = now + days{1};
  reminder.repeatInterval = days{5};
  return reminder;
}

std::vector<int> Ids(const Notifications& notifications) {
  std::vector<int> ids;
  for (const ScheduledNotification& each : notifications.Scheduled()) ids.push_back(each.id);
  return ids;
}

class NotificationsTest : public ::testing::Test {
 protected:
  void Reopen() {
    notifications.reset();
    store = SettingsStore::Open(folder.path() / "settings.db");
    notifications = std::make_unique<DesktopNotifications>(*store);
  }

  LogCapture log;
  TempFolder folder;
  // Members are destroyed in reverse order: the client first, then its store, then the folder with
  // the database file.
  std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder.path() / "settings.db");
  std::unique_ptr<DesktopNotifications> notifications =
      std::make_unique<DesktopNotifications>(*store);
};

TEST_F(NotificationsTest, ScheduleListAndCancelSurviveARestart) {
  // Three starts of the game: the channel again each time, one more reminder each time.
  for (int start = 0; start < 3; ++start) {
    // Registering the same id again replaces the channel, so three starts leave one.
    notifications->RegisterChannel({"0", "Lets Play", "Lets Play again", 3});
    // The counter is stored with the list: the three runs hand out 1, 2 and 3 instead of 1 each
    // time.
    EXPECT_EQ(notifications->Schedule(Reminder(kMonday + days{start})), start + 1);
    Reopen();
  }
  ASSERT_EQ(notifications->channels().size(), 1u);
  EXPECT_EQ(notifications->channels()[0].description, "Lets Play again");
  ASSERT_EQ(Ids(*notifications), (std::vector<int>{1, 2, 3}));
  const Notification first = notifications->Scheduled()[0].notification;
  const Notification expected = Reminder(kMonday);
  EXPECT_EQ(first.title, expected.title);
  EXPECT_EQ(first.text, expected.text);
  EXPECT_EQ(first.smallIcon, "icon0");
  EXPECT_EQ(first.largeIcon, "icon00");
  EXPECT_EQ(first.data, expected.data);
  EXPECT_TRUE(first.dismissOnTap);
  EXPECT_EQ(first.firstFire, sys_days{year{2024} / June / 11} + hours{10}) << "Tuesday 10:00";
  EXPECT_EQ(first.repeatInterval, days{5});

  EXPECT_TRUE(notifications->Cancel(2));
  EXPECT_FALSE(notifications->Cancel(2));
  EXPECT_FALSE(notifications->Cancel(42));
  Reopen();
  EXPECT_EQ(Ids(*notifications), (std::vector<int>{1, 3}));
  EXPECT_EQ(notifications->Schedule(Reminder(kMonday)), 4) << "ids are never reused";

  // Empties the list but not the counter, so the next id after 4 is 5, even with a restart in
  // between.
  notifications->CancelAll();
  Reopen();
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_EQ(notifications->Schedule(Reminder(kMonday)), 5);
  EXPECT_FALSE(log.ContainsError(""));
}

TEST_F(NotificationsTest, AnUnreadableScheduleIsKeptAsideAndStartsEmpty) {
  // The first text is not JSON at all. The second parses, but its one scheduled entry is an empty
  // object without the fields of a reminder.
  const char* broken[] = {"{not json", R"({"nextId": 2, "channels": [], "scheduled": [{}]})"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    log.Clear();
    store->SetString(DesktopNotifications::kStoreKey, text);
    store->Save();
    Reopen();
    EXPECT_TRUE(log.ContainsError(DesktopNotifications::kStoreKey));
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_EQ(store->GetString(std::string(DesktopNotifications::kStoreKey) + ".unreadable"), text);
  }
  notifications->Schedule(Reminder(kMonday));
  Reopen();
  EXPECT_EQ(notifications->Scheduled().size(), 1u);
}

TEST(FakeNotificationsTest, KeepsTheSameListRules) {
  FakeNotifications fake;
  fake.RegisterChannel({"0", "Lets Play", "first", 3});
  fake.RegisterChannel({"0", "Lets Play", "second", 3});
  EXPECT_EQ(fake.Schedule(Reminder(kMonday)), 1);
  EXPECT_EQ(fake.Schedule(Reminder(kMonday)), 2);
  EXPECT_TRUE(fake.Cancel(1));
  EXPECT_EQ(Ids(fake), std::vector<int>{2});
  ASSERT_EQ(fake.channels().size(), 1u);
  EXPECT_EQ(fake.channels()[0].description, "second");
}

}  // namespace
}  // namespace engine
