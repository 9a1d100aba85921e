/*
 * Holds notification channels and scheduled notifications in memory and mirrors them, with the id
 * counter, in one settings document. The constructor loads that document, and each later change
 * rewrites it whole. The JSON conversions at the top are found by the library through the argument
 * types, which is how whole vectors convert in Load and Save.
 */
#include "engine/services/DesktopNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {

using nlohmann::json;

void to_json(json& out, const NotificationChannel& channel) {
  out = {{"id", channel.id},
         {"name", channel.name},
         {"description", channel.description},
         {"importance", channel.importance}};
}

// The names must match those in to_json. A missing member throws, and Load then rejects the whole
// document rather than one channel, so a newly added member makes older stored documents
// unreadable unless it is read as optional.
void from_json(const json& in, NotificationChannel& channel) {
  in.at("id").get_to(channel.id);
  in.at("name").get_to(channel.name);
  in.at("description").get_to(channel.description);
  in.at("importance").get_to(channel.importance);
}

void to_json(json& out, const ScheduledNotification& scheduled) {
  const Notification& n = scheduled.notification;
  out = {{"id", scheduled.id},
         {"channel", n.channel},
         {"title", n.title},
         {"text", n.text},
         {"smallIcon", n.smallIcon},
         {"largeIcon", n.largeIcon},
         {"data", n.data},
         {"dismissOnTap", n.dismissOnTap},
         {"firstFire", n.firstFire.time_since_epoch().count()},
         {"repeatSeconds", n.repeatInterval.count()}};
}

void from_json(const json& in, ScheduledNotification& scheduled) {
  Notification& n = scheduled.notification;
  in.at("id").get_to(scheduled.id);
  in.at("channel").get_to(n.channel);
  in.at("title").get_to(n.title);
  in.at("text").get_to(n.text);
  in.at("smallIcon").get_to(n.smallIcon);
  in.at("largeIcon").get_to(n.largeIcon);
  in.at("data").get_to(n.data);
  in.at("dismissOnTap").get_to(n.dismissOnTap);
  // Both times are read back as whole seconds: the first as a point counted from the system
  // clock's epoch, the second as a length, so 3600 is an hour.
  n.firstFire = std::chrono::sys_seconds(std::chrono::seconds(in.at("firstFire").get<int64_t>()));
  n.repeatInterval = std::chrono::seconds(in.at("repeatSeconds").get<int64_t>());
}

DesktopNotifications::DesktopNotifications(SettingsStore& store) : store_(store) {
  Load();
}

void DesktopNotifications::Load() {
  if (!store_.HasKey(kStoreKey)) return;
  const std::string text = store_.GetString(kStoreKey);
  try {
    const json document = json::parse(text);
    // Everything is read into locals first. If a later member throws, the fields still hold their
    // initial values and no half-loaded schedule remains.
    auto channels = document.at("channels").get<std::vector<NotificationChannel>>();
    auto scheduled = document.at("scheduled").get<std::vector<ScheduledNotification>>();
    const int nextId = document.at("nextId").get<int>();
    channels_ = std::move(channels);
    scheduled_ = std::move(scheduled);
    // Ids are never reused, even when the stored counter fell behind.
    nextId_ = nextId;
    // With a stored counter of 3 and a scheduled id of 7, the counter becomes 8, so the next
    // notification cannot collide with a loaded one.
    for (const ScheduledNotification& each : scheduled_) nextId_ = std::max(nextId_, each.id + 1);
  } catch (const json::exception& error) {
    const std::string aside = std::string(kStoreKey) + ".unreadable";
    Log::Error(std::string("Settings key ") + kStoreKey +
               ": the notification schedule cannot be read (" + error.what() +
               "); it is kept under " + aside + " and the schedule starts empty");
    // Set aside before the key is removed, since the next Save writes to the same key and would
    // destroy the text.
    store_.SetString(aside, text);
    store_.DeleteKey(kStoreKey);
    store_.Save();
  }
}

void DesktopNotifications::Save() {
  const json document = {{"nextId", nextId_}, {"channels", channels_}, {"scheduled", scheduled_}};
  store_.SetString(kStoreKey, document.dump(-1, ' ', false, json::error_handler_t::replace));
  store_.Save();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering a known id replaces the old channel, so ids stay unique; the new one goes to the
  // end of the list.
  std::erase_if(channels_, [&](const NotificationChannel& each) { return each.id == channel.id; });
  channels_.push_back(channel);
  Save();
}

int DesktopNotifications::Schedule(const Notification& notification) {
  // The counter moves on before Save, so the stored document already holds the next free id along
  // with the new entry.
  const int id = nextId_++;
  scheduled_.push_back({id, notification});
  Save();
  return id;
}

// Returns false for an unknown id and then skips the write.
bool DesktopNotifications::Cancel(int id) {
  const bool found = std::erase_if(scheduled_, [id](const ScheduledNotification& each) {
                       return each.id == id;
                     }) > 0;
  if (found) Save();
  return found;
}

void DesktopNotifications::CancelAll() {
  if (scheduled_.empty()) return;
  // The id counter is left alone, so ids handed out before the clearing are not given out again.
  scheduled_.clear();
  Save();
}

}  // namespace engine
